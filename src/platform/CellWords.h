#pragma once

#include <QString>

// The words of the grids' priority and grain columns, in the program's language: 优先 /
// 正常 and 有 / 无, or Preferred / Normal and Yes / No. A cell in either language is read;
// a priority cell with blanks around it, a grain cell only as it stands.
QString PreferredWord();
QString NormalWord();
QString GrainWord();
QString NoGrainWord();

bool IsPreferred(const QString& cell);
bool HasGrain(const QString& cell);
