/*
 * Plays a sound file without blocking. Each call makes a QSoundEffect owned by the application,
 * plays it once loading reports Ready, and deletes it when playback stops or loading fails; it
 * beeps on that failure or when the file is missing. A player set for testing takes every call
 * instead.
 */
#include "platform/gui/Sound.h"

#include <QApplication>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>

namespace {

std::function<void(const QString&)> testPlayer;

} // namespace

void PlaySoundFile(const QString& fileName)
{
    if (testPlayer) {
        testPlayer(fileName);
        return;
    }
    if (!QFile::exists(fileName)) {
        QApplication::beep();
        return;
    }
    auto* effect = new QSoundEffect(qApp);
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error) {
            QApplication::beep();
            effect->deleteLater();
        } else if (effect->status() == QSoundEffect::Ready) {
            effect->play();
        }
    });
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    // Set last, so both handlers see every status change.
    effect->setSource(QUrl::fromLocalFile(fileName));
}

void SetSoundPlayerForTesting(std::function<void(const QString&)> player)
{
    testPlayer = std::move(player);
}
