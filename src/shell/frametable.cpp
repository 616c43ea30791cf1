/*
 * Holds the single table of simulation windows and the lookups built on it. MakeRows lists every
 * row once. FrameRows keeps them in a function-local static built on first use, and the other
 * functions read only that copy. FrameRowOf and FrameRowOfKey search it linearly by window name or
 * by key. HomeEntries derives the home window's list from the rows that have a home label. The
 * order of the rows is therefore the order of the home window's entries.
 */
#include "shell/frametable.h"

#include <QtGlobal>

#include "ui/dialogs.h"

namespace shell {
namespace {

using ui::OKCancel;
using ui::ResultOK;
using ui::ResultYes;
using ui::YesNoCancel;

// The quit prompts write guillemets as "<<" and ">>". The rows of the home window's entries come
// first, per column from top to bottom: the home window lays them out in this order.
std::vector<FrameRow> MakeRows()
{
    // The four chemistry rows come first, then the eight physics rows, so each column keeps its
    // own top-to-bottom order. The last three rows have no prompt, zero buttons and answer,
    // Help::None and an empty home entry with a null label, so they never appear on the home
    // window and name the window that opens them in openedFrom.
    return {
        {"Equilibrechimique1", "reaction", "Modèle d'une transformation chimique", "&Quitter",
         "Voulez-vous quitter << Equilibre Chimique >> ?", YesNoCancel, ResultYes, Help::Reaction,
         "transformation-chimique.png", nullptr,
         {"Label1", "Du microscopique au macroscopique (modèle d'une transformation chimique)", 2, "(Terminale S)", true}},
        {"bulle", "gaz-bain", "Un gaz dans un bain thermostaté", "Quitter",
         "Voulez-vous quitter << Un gaz dans un bain thermostaté >> ?", OKCancel, ResultOK, Help::None,
         "gaz-bain-thermostate.png", nullptr,
         {"Label14", "L'agitation moléculaire dans un gaz", 9, "(Seconde)", true}},
        {"piston", "piston", "Piston soumis à une pression constante", "Quitter",
         "Voulez-vous quitter << Interprétation microscopique de la pression d'un gaz >> ?", OKCancel, ResultOK,
         Help::None, "piston.png", nullptr,
         {"Label15", "Interprétation microscopique de la pression d'un gaz", 10, "(Seconde)", true}},
        {"dosageacidebase", "dosage", "Simulation de dosage pH-métrique acide base.", "Quitter",
         "Voulez-vous quitter << Dosage acide-base >> ?", OKCancel, ResultOK, Help::Titration,
         "dosage-acide-base.png", nullptr,
         {"Label16", "Dosages acide base", 11, "(Terminale S)", true}},
        {"Ondeprogressive1", "corde", "Propagation d'une onde progressive le long d'une corde.", "&Quitter",
         "Voulez-vous quitter << Onde progressive >> ?", YesNoCancel, ResultYes, Help::Rope, "onde-progressive.png",
         nullptr,
         {"Label2", "Les ondes progressives le long d'une corde", 0, "(Terminale S)", false}},
        {"Bancoptique1", "banc-optique", "SIMULATION D'UN BANC D'OPTIQUE", "&Quitter",
         "Voulez-vous quitter << Banc d'optique >> ?", YesNoCancel, ResultYes, Help::OpticalBench, "banc-optique.png",
         nullptr,
         {"Label3", "Simulation d'un banc d'optique", 1, "(Première et Terminale S)", false}},
        {"Inertie1", "inertie", " La découverte du principe d'inertie", "&Quitter",
         "Voulez-vous quitter << Petit jeux sur l'inertie ? >>", YesNoCancel, ResultYes, Help::Inertia, "inertie.png",
         nullptr,
         {"Label6", "Petit jeu sur l'inertie", 6, "(Seconde, Première et Terminale S)", false}},
        {"satellitechutelibre1", "chute-libre", "chute libre ou satellisation ?", "&Quitter",
         "Voulez-vous quitter << Satellisation ou chute libre ? >>", YesNoCancel, ResultYes, Help::FreeFall,
         "chute-libre.png", nullptr,
         {"Label7", "Chute libre ou satellisation ?", 5, "(Seconde et Terminale S)", false}},
        {"additionsinus1", "sinusoides", "La magie des signaux sinusoïdaux", "&Quitter",
         "Voulez-vous quitter << Composition de sinusoïdes ? >>", YesNoCancel, ResultYes, Help::Sinusoids,
         "sinusoides.png", nullptr,
         {"Label8", "Composition de sinusoïdes", 4, "(Terminale S spécialité)", false}},
        // The chooser's "?" shows the gravitation help, whose text fits both satellite windows.
        {"Gravintro", "satellites", "Mouvements des satellites", "&Quitter",
         "Voulez-vous quitter << Mouvements des satellites >> ?", YesNoCancel, ResultYes, Help::Satellites,
         "satellites.png", nullptr,
         {"Label10", "Mouvements des satellites", 3, "(Seconde et Terminale S)", false}},
        {"Harmoniques", "modes", "Les modes propres d'une corde tendue", "Quitter",
         "Voulez-vous quitter << Modes propres d'une guitare >> ?", YesNoCancel, ResultYes, Help::Modes,
         "modes-propres.png", nullptr,
         {"Label22", "Les modes propres d'une corde de guitare", 7, "(Terminale S spécialité)", false}},
        // The decay window's "?" shows a help page of its own, in the style of the others.
        {"désintégration", "desintegration", "DESINTEGRATION DES NOYAUX", "Quitter",
         "Voulez-vous quitter << Désintégration des noyaux >> ?", OKCancel, ResultOK, Help::Decay,
         "desintegration.png", nullptr,
         {"Label13", "Désintégration de noyaux", 8, "(Terminale S)", false}},
        // Windows opened from another window.
        {"Ondeprogressive3", "superposition", "Superposition de deux ondes", "&Quitter", nullptr, 0, 0, Help::None,
         "superposition-ondes.png", "Ondeprogressive1", {}},
        {"Gravitation3", "satellites-proches", "Au voisinnage de la Terre", "Retour", nullptr, 0, 0, Help::None,
         "satellite-pres-de-la-terre.png", "Gravintro", {}},
        {"Gravitation2", "satellites-lointains", "Loin de la Terre", "Retour", nullptr, 0, 0, Help::None,
         "satellite-loin-de-la-terre.png", "Gravintro", {}},
    };
}

} // namespace

const std::vector<FrameRow> &FrameRows()
{
    // Built on the first call and never rebuilt. C++ runs a local static's initialiser once, even
    // when the first calls come from several threads, so the returned reference stays valid for
    // the whole program.
    static const std::vector<FrameRow> rows = MakeRows();
    return rows;
}

const FrameRow &FrameRowOf(const QString &window)
{
    // Each row name is decoded from UTF-8 before comparing, which matters for names such as
    // "désintégration"; the first match wins.
    for (const FrameRow &row : FrameRows())
        if (window == QString::fromUtf8(row.window))
            return row;
    // qFatal ends the program, so callers never get a reference for an unknown name; only names
    // present in the table may be passed.
    qFatal("No frame row for window %s", qPrintable(window));
}

const FrameRow *FrameRowOfKey(const QString &key)
{
    // Keys are compared the same way; an unknown key returns null instead of stopping the program.
    for (const FrameRow &row : FrameRows())
        if (key == QString::fromUtf8(row.key))
            return &row;
    return nullptr;
}

const std::vector<HomeEntry> &HomeEntries()
{
    // The lambda runs once; rows whose home label is null, the three windows opened from another
    // window, are skipped, which leaves twelve entries.
    static const std::vector<HomeEntry> entries = [] {
        std::vector<HomeEntry> list;
        for (const FrameRow &row : FrameRows())
            if (row.home.label) {
                // The copy's window field is still null, because rows leave it at its default.
                list.push_back(row.home);
                // It is filled from the row, so each entry opens its own window: the "Label16"
                // entry opens "dosageacidebase".
                list.back().window = row.window;
            }
        return list;
    }();
    return entries;
}

} // namespace shell
