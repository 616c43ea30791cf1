#include "shell/frametable.h"

#include <QtGlobal>
#include <iterator>

#include "ui/dialogs.h"

namespace shell {
namespace {

using ui::OKCancel;
using ui::ResultOK;
using ui::ResultYes;
using ui::YesNoCancel;

// The quit prompts write guillemets as "<<" and ">>".
const FrameRow kRows[] = {
    {"Equilibrechimique1", "Modèle d'une transformation chimique", "&Quitter",
     "Voulez-vous quitter << Equilibre Chimique >> ?", YesNoCancel, ResultYes, Help::Reaction, "transformation-chimique.png"},
    {"bulle", "Un gaz dans un bain thermostaté", "Quitter",
     "Voulez-vous quitter << Un gaz dans un bain thermostaté >> ?", OKCancel, ResultOK, Help::None, "gaz-bain-thermostate.png"},
    {"piston", "Piston soumis à une pression constante", "Quitter",
     "Voulez-vous quitter << Interprétation microscopique de la pression d'un gaz >> ?", OKCancel, ResultOK,
     Help::None, "piston.png"},
    {"dosageacidebase", "Simulation de dosage pH-métrique acide base.", "Quitter",
     "Voulez-vous quitter << Dosage acide-base >> ?", OKCancel, ResultOK, Help::Titration, "dosage-acide-base.png"},
    {"Ondeprogressive1", "Propagation d'une onde progressive le long d'une corde.", "&Quitter",
     "Voulez-vous quitter << Onde progressive >> ?", YesNoCancel, ResultYes, Help::Rope, "onde-progressive.png"},
    {"Ondeprogressive3", "Superposition de deux ondes", "&Quitter", nullptr, 0, 0, Help::None, "superposition-ondes.png"},
    {"Bancoptique1", "SIMULATION D'UN BANC D'OPTIQUE", "&Quitter",
     "Voulez-vous quitter << Banc d'optique >> ?", YesNoCancel, ResultYes, Help::OpticalBench, "banc-optique.png"},
    {"Inertie1", " La découverte du principe d'inertie", "&Quitter",
     "Voulez-vous quitter << Petit jeux sur l'inertie ? >>", YesNoCancel, ResultYes, Help::Inertia, "inertie.png"},
    {"satellitechutelibre1", "chute libre ou satellisation ?", "&Quitter",
     "Voulez-vous quitter << Satellisation ou chute libre ? >>", YesNoCancel, ResultYes, Help::FreeFall, "chute-libre.png"},
    {"additionsinus1", "La magie des signaux sinusoïdaux", "&Quitter",
     "Voulez-vous quitter << Composition de sinusoïdes ? >>", YesNoCancel, ResultYes, Help::Sinusoids, "sinusoides.png"},
    // The chooser's "?" shows the gravitation help, whose text fits both satellite windows.
    {"Gravintro", "Mouvements des satellites", "&Quitter", "Voulez-vous quitter << Mouvements des satellites >> ?",
     YesNoCancel, ResultYes, Help::Satellites, "satellites.png"},
    {"Gravitation3", "Au voisinnage de la Terre", "Retour", nullptr, 0, 0, Help::None, "satellite-pres-de-la-terre.png"},
    {"Gravitation2", "Loin de la Terre", "Retour", nullptr, 0, 0, Help::None, "satellite-loin-de-la-terre.png"},
    {"Harmoniques", "Les modes propres d'une corde tendue", "Quitter",
     "Voulez-vous quitter << Modes propres d'une guitare >> ?", YesNoCancel, ResultYes, Help::Modes, "modes-propres.png"},
    // The decay window's "?" shows a help page of its own, in the style of the others.
    {"désintégration", "DESINTEGRATION DES NOYAUX", "Quitter", "Voulez-vous quitter << Désintégration des noyaux >> ?",
     OKCancel, ResultOK, Help::Decay, "desintegration.png"},
};

} // namespace

const FrameRow &FrameRowOf(const QString &window)
{
    for (const FrameRow &row : kRows)
        if (window == QString::fromUtf8(row.window))
            return row;
    qFatal("No frame row for window %s", qPrintable(window));
}

} // namespace shell
