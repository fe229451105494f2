#pragma once
// Qt's own texts (the buttons of the message boxes, the file and print
// dialogs) in the program's language: Qt's translations of its base module,
// chosen at each lookup by the language the program runs in now, so that a
// language changed while the program runs takes effect at the next window.

#include <QTranslator>

#include <map>
#include <memory>
#include <string>

namespace zel {

// The locale name of a language code of the program ("F" fr, "D" de, "E" es);
// "" for English, Qt's own language, and for any other code.
std::string localeDeLangue(const std::string& langue);

class TraductionsQt : public QTranslator {
public:
    // Loads Qt's translations of its base module from `dossier` (Qt's
    // translations folder when empty); a language without one stays English.
    explicit TraductionsQt(const QString& dossier = {});

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return parLocale_.empty(); }

private:
    std::map<std::string, std::unique_ptr<QTranslator>> parLocale_;
};

}  // namespace zel
