#include "thermal/ThermalEngine.h"

#include "libs/efth/Efth.h"
#include "thermal/ModelWriter.h"

namespace zel::thermal {

namespace {

// The solver of libs/efth; the resistance of the heated section is not part
// of the program yet.
class MoteurProgramme final : public MoteurThermique {
public:
    RetourMoteur calculer(const DemandeThermique& d) override {
        efth::ThermalRunRequest requete;
        requete.modelPath = d.dossier + NomFichierModele;
        requete.endTimeHours = d.finHeures;
        requete.NombreRangeesNoeuds = d.NombreRangeesNoeuds;
        requete.NoeudsParRangee = d.NoeudsParRangee;
        requete.progress = d.progression;
        run_ = efth::ThermalRun{};
        const efth::ThermalStatus statut = efth::EFTHERMIQUE(requete, run_);
        if (statut == efth::ThermalStatus::Ok)
            return {};
        std::string message = efth::describeThermalStatus(statut);
        if (!run_.message.empty())
            message += ": " + run_.message;
        if (run_.line > 0)
            message += " (line " + std::to_string(run_.line) + ")";
        return {StatutMoteur::Echec, message};
    }
    int pas() const override { return run_.status == efth::ThermalStatus::Ok ? run_.steps : 0; }
    double temperature(int rangee, int position, int pas) const override {
        return run_.temperature(rangee, position, pas);
    }
    RetourMoteur resistance(int, RequeteResistance, double, ResistancesChauffees&) override {
        return {StatutMoteur::Indisponible, "CRMST"};
    }

private:
    efth::ThermalRun run_;
};

}  // namespace

std::unique_ptr<MoteurThermique> moteurThermiqueProgramme() { return std::make_unique<MoteurProgramme>(); }

}  // namespace zel::thermal
