#include "driver/Disclaimer.h"

#include <vector>

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";

using Paragraphe = std::vector<const char*>;

struct Avertissement {
    const char* titre;
    std::vector<Paragraphe> paragraphes;
    // The English text runs its last two paragraphs together.
    bool separerDerniers = true;
};

const Avertissement Francais{
    "AVERTISSEMENT !",
    {{"Ce logiciel est une aide à l'ingénierie préliminaire des constructions en acier.",
      "Par des méthodes de calcul conformes aux principes des normes appliquées, il procède à un",
      "certain nombre de vérifications permettant d'apprécier un prédimensionnement.",
      "Il n'analyse pas toutes les situations et ne fournit pas toutes les justifications",
      "qu'exige une étude d'exécution, laquelle requiert dans tous les cas l'avis d'un bureau d'études extérieur."},
     {"En raison de la complexité des méthodes, le logiciel est réservé aux utilisateurs professionnels",
      "de la construction métallique qui en connaissent les possibilités, les limites et l'adéquation aux",
      "cas pratiques. Ils l'utilisent sous leur propre responsabilité et à leurs risques."},
     {"Le logiciel est mis à disposition gratuitement. Aucun droit sur le logiciel n'est concédé à",
      "l'utilisateur : la propriété et les droits intellectuels restent à son éditeur, Ostravik, ou à la",
      "société de son groupe qui les détient.",
      "Aucune garantie n'est donnée. Ni l'éditeur ni ses filiales ne sauraient être tenus pour responsables",
      "d'une perte ou d'un dommage, quel qu'il soit, résultant de l'utilisation du logiciel.",
      "L'utilisateur garantit l'éditeur contre toute réclamation et tout dommage résultant d'une",
      "utilisation incorrecte ou inappropriée du logiciel."},
     {"Les notes de prédimensionnement établies par les sociétés de l'éditeur",
      "reposent sur les informations reçues du client et ne sont données qu'à titre indicatif.",
      "Elles n'engagent l'éditeur sur aucun résultat attendu par le client ou par des tiers.",
      "Elles ne peuvent remplacer les notes de calcul d'un bureau d'études extérieur",
      "choisi par le client.",
      "L'éditeur ne saurait être tenu pour responsable d'une perte ou d'un dommage résultant",
      "de leur utilisation, quelle qu'en soit l'origine."}}};

const Avertissement Allemand{
    "WARNUNG !",
    {{"Diese Software ist ein Hilfsmittel für die Vorplanung von Stahlbauten.",
      "Mit Berechnungsverfahren nach den Grundsätzen der angewandten Normen führt sie eine",
      "Reihe von Nachweisen durch, die die Beurteilung einer Vorbemessung erlauben.",
      "Sie untersucht nicht alle Situationen und liefert nicht alle Nachweise einer Ausführungsplanung,",
      "die in jedem Fall die Stellungnahme eines externen Ingenieurbüros erfordert."},
     {"Wegen der Komplexität der Verfahren ist die Software nur für berufliche Anwender des Stahlbaus",
      "bestimmt, die ihre Möglichkeiten, ihre Grenzen und ihre Eignung für praktische Fälle kennen.",
      "Sie verwenden sie in eigener Verantwortung und auf eigenes Risiko."},
     {"Die Software wird kostenlos zur Verfügung gestellt.",
      "Dem Anwender werden keine Rechte an der Software eingeräumt: Eigentum und geistige",
      "Eigentumsrechte verbleiben beim Hersteller, Ostravik, oder bei der Gesellschaft seiner",
      "Gruppe, die sie innehat. Es wird keinerlei Gewährleistung übernommen.",
      "Weder der Hersteller noch seine Tochtergesellschaften haften für Verluste oder Schäden",
      "gleich welcher Art, die aus der Nutzung der Software entstehen.",
      "Der Anwender stellt den Hersteller von allen Ansprüchen und Schäden frei, die aus einer",
      "fehlerhaften oder unsachgemäßen Nutzung der Software entstehen."},
     {"Vorbemessungen, die von den Gesellschaften des Herstellers erstellt werden,",
      "beruhen auf den vom Kunden erhaltenen Angaben",
      "und dienen nur zur Orientierung.",
      "Sie verpflichten den Hersteller zu keinem vom Kunden oder von Dritten erwarteten Ergebnis.",
      "Sie können die statischen Berechnungen eines vom Kunden gewählten externen",
      "Ingenieurbüros nicht ersetzen.",
      "Der Hersteller haftet nicht für Verluste oder Schäden,",
      "die aus ihrer Verwendung entstehen,",
      "gleich welchen Ursprungs."}}};

const Avertissement Espagnol{
    "\xC2\xA1" "ATENCIÓN!",
    {{"Este programa es una ayuda para la ingeniería preliminar de construcciones de acero. Con métodos",
      "de cálculo que siguen los principios de las normas aplicadas, realiza una serie de comprobaciones",
      "que permiten juzgar un predimensionado. No analiza todas las situaciones ni aporta todas las",
      "justificaciones de un proyecto de ejecución, que exige siempre el dictamen de una oficina técnica externa."},
     {"Por la complejidad de los métodos, el programa está destinado solo a usuarios profesionales de la",
      "construcción en acero que conozcan sus posibilidades, sus límites y su adecuación a los casos",
      "prácticos. Lo utilizan bajo su propia responsabilidad y por su cuenta y riesgo."},
     {"El programa se facilita gratuitamente. No se concede al usuario ningún derecho sobre el programa:",
      "la propiedad y los derechos intelectuales siguen siendo de su fabricante, Ostravik, o de la sociedad",
      "de su grupo que los posea. No se otorga garantía alguna. Ni el fabricante ni sus filiales responden",
      "de pérdidas o daños de cualquier tipo derivados del uso del programa. El usuario exime al fabricante",
      "de toda reclamación y daño que resulte de un uso incorrecto o inadecuado del programa."},
     {"Las notas de predimensionado elaboradas por las sociedades del fabricante se basan en la",
      "información recibida del cliente y se facilitan solo a título orientativo.",
      "No comprometen al fabricante a ningún resultado esperado por el cliente o por terceros,",
      "y no pueden sustituir las notas de cálculo de una oficina técnica externa elegida por",
      "el cliente.",
      "El fabricante no responde de pérdidas o daños derivados de su uso,",
      "cualquiera que sea",
      "su origen."}}};

const Avertissement Anglais{
    "WARNING !",
    {{"This software is an aid to the preliminary engineering of steel constructions. With calculation",
      "methods that follow the principles of the applied standards it makes a number of verifications for",
      "judging a pre-design. It neither analyses every situation nor makes all the justifications that an",
      "execution study needs, which in every case requires the advice of an external engineering office."},
     {"Because of the complexity of the methods, the software is intended only for professional users of",
      "steel construction who know its possibilities, its limits and its fitness for practical cases.",
      "They use it on their own responsibility and at their own risk."},
     {"The software is provided free of charge. No right in the software is granted to the user:",
      "property and intellectual rights remain with its maker, Ostravik, or with the company of its",
      "group that owns them.",
      "No warranty of any kind is given. Neither the maker nor its subsidiaries shall be liable for",
      "any loss or damage arising from the use of the software.",
      "The user holds the maker harmless from any claim and damages arising from an incorrect or",
      "inappropriate use of the software."},
     {"Preliminary design notes made by the maker's companies rest on the information",
      "received from the customer and are given for guidance only.",
      "They commit the maker to no result expected by the customer or by third parties.",
      "They cannot replace the design notes of an external engineering office",
      "chosen by the customer.",
      "The maker is not liable for any loss or damage arising from their use,",
      "whatever its origin."}},
    false};

const Avertissement& avertissement(const std::string& langue) {
    if (langue == "F")
        return Francais;
    if (langue == "D")
        return Allemand;
    if (langue == "E")
        return Espagnol;
    return Anglais;
}

}  // namespace

void NoteAvertissement(std::ostream& note, const std::string& langue) {
    const Avertissement& a = avertissement(langue);
    note << "\\E" << FinLigne << FinLigne << FinLigne;
    note << "\\J" << FinLigne;
    note << a.titre << FinLigne << FinLigne << FinLigne;
    const size_t n = a.paragraphes.size();
    for (size_t i = 0; i < n; ++i) {
        for (const char* ligne : a.paragraphes[i])
            note << ligne << FinLigne;
        const bool dernier = i + 1 == n;
        const bool avantDernier = i + 2 == n;
        if (!dernier && (a.separerDerniers || !avantDernier))
            note << FinLigne;
    }
    note << "\\j";
}

}  // namespace zel
