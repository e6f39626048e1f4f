#pragma once

#include <functional>

#include <QString>

// Plays a wave file without waiting for it; when the file is missing or cannot be
// played, the system's default sound plays instead. Tests put a recorder in front.
void PlaySoundFile(const QString& fileName);
void SetSoundPlayerForTesting(std::function<void(const QString&)> player); // empty: the real one
