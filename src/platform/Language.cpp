#include "platform/Language.h"

#include <memory>

#include <QCoreApplication>
#include <QTranslator>

bool SpeaksChinese(TLanguage choice, const QLocale& system)
{
    if (choice == TLanguage::FollowSystem) // the messages' language: LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        return system.uiLanguages().value(0).startsWith(QLatin1String("zh")) ||
               system.language() == QLocale::Chinese;
    return choice == TLanguage::Chinese;
}

void InstallProgramTexts(bool chinese)
{
    static std::unique_ptr<QTranslator> installed;
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed = std::make_unique<QTranslator>();
    // English: every text from its Chinese source; Chinese: the command line's English texts
    if (installed->load(chinese ? QStringLiteral(":/i18n/trvkcut_zh_CN.qm")
                                : QStringLiteral(":/i18n/trvkcut_en.qm")))
        QCoreApplication::installTranslator(installed.get());
}
