#pragma once

class QLineEdit;
class QString;

// Checks of a dialog's edit fields before their texts go to the database.

// Trimmed text empty: the message, the focus to the control, true.
bool IsBlank(QLineEdit* control, const QString& message);

// Empty: false, silently. A number: true. Otherwise the text is cleared, "数字非法！".
bool IsNumber(QLineEdit* control);
