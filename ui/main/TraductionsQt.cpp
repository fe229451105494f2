#include "ui/main/TraductionsQt.h"

#include "core/Messages.h"
#include "core/Text.h"

#include <QLibraryInfo>

namespace zel {

std::string localeDeLangue(const std::string& langue) {
    const std::string code = Trim(langue);
    for (const TranslatedLanguage& language : TranslatedLanguages)
        if (code == language.code)
            return language.iso;
    return "";
}

TraductionsQt::TraductionsQt(const QString& dossier) {
    const QString chemin =
        dossier.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : dossier;
    for (const TranslatedLanguage& language : TranslatedLanguages) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QString("qtbase_") + language.iso, chemin))
            parLocale_[language.iso] = std::move(t);
    }
}

QString TraductionsQt::translate(const char* context, const char* sourceText,
                                 const char* disambiguation, int n) const {
    const auto t = parLocale_.find(localeDeLangue(languageFiles().Langue));
    if (t == parLocale_.end())
        return {};
    return t->second->translate(context, sourceText, disambiguation, n);
}

}  // namespace zel
