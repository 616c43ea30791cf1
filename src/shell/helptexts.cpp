// The texts of the help windows, as a teacher's help page reads: a bold title line in capitals,
// then the explanations.
#include "shell/helpwindow.h"

namespace shell {
namespace {

// Wraps one help page as HTML: a 12-point bold title paragraph followed by the body, which is used
// as is. Both arguments are read as UTF-8 because the page texts contain accented letters. The
// title is not escaped, so a title containing "<" or "&" would be read as markup.
QString Page(const char *title, const char *body)
{
    // The two-argument arg replaces %1 and %2 in one pass, so a "%2" inside a title would not be
    // replaced by the body. The body starts with the raw string's leading newline, which HTML
    // rendering ignores.
    return QStringLiteral("<p style=\"font-size:12pt\"><b>%1</b></p>%2")
        .arg(QString::fromUtf8(title), QString::fromUtf8(body));
}

} // namespace

// Maps each Help value to its page; the help window puts the result into its read-only browser
// with setHtml. Every value that a window's row names, except None, has a page here.
QString HelpText(Help help)
{
    // There is no default case, so adding a Help value without handling it here lets compilers
    // that check enum switches warn.
    switch (help) {
    // The chemistry equilibrium window, key "reaction", names this page.
    case Help::Reaction:
        return Page("MODELE D'UNE TRANSFORMATION CHIMIQUE", R"(
<p>Cette simulation modélise la transformation chimique A + B = C + D à partir des entités qui
la composent. Les entités A sont représentées par des boules rouges, les entités B par des boules
bleues.</p>
<p>Chaque unité de temps simule l'agitation thermique des entités et un certain nombre de chocs entre
elles. Lorsqu'une entité A rencontre une entité B, elles réagissent avec une certaine probabilité pour
donner C et D ; de même, lorsqu'une entité C rencontre une entité D, elles peuvent réagir pour redonner
A et B, avec une probabilité que l'on choisit aussi.</p>
<p>L'évolution des nombres d'entités A, B, C et D est tracée au fur et à mesure de la simulation.</p>
<p>Ce modèle permet de montrer :</p>
<ul>
<li>l'établissement d'un état d'équilibre ;</li>
<li>une transformation totale, lorsque C et D ne peuvent pas réagir entre elles ;</li>
<li>le ralentissement de la transformation par des molécules neutres (un solvant) ;</li>
<li>l'influence de la température, par l'intermédiaire du nombre de chocs par unité de temps ;</li>
<li>le déplacement de l'équilibre lorsque le produit C est éliminé au fur et à mesure de sa formation.</li>
</ul>)");
    // The titration window's page. Its help window is the only one whose OK button is not the
    // default, so Enter does not dismiss it while the reader scrolls.
    case Help::Titration:
        return Page("SIMULATION D'UN DOSAGE ACIDE BASE", R"(
<p>Le pH du mélange est calculé par une résolution exacte, sans aucune approximation, des équations
du problème : la conservation de la matière, l'électroneutralité de la solution (conservation de la
charge) et les relations d'équilibre des couples acide-base.</p>
<p>Les concentrations des solutions doivent être comprises entre 0,1 et 0,00001 mol/L.</p>
<p>La courbe des pourcentages montre la proportion de chaque espèce du soluté placé dans le bécher,
rapportée à la quantité de soluté apportée.</p>
<p>La case « Points d'équivalence » marque chaque équivalence avec V_E et pH_E et, pour une espèce
faible dosée par une espèce forte, la demi-équivalence avec le pKa ; la case « Méthode des
tangentes » trace la construction des tangentes parallèles. Le menu « Comparer » superpose à la
courbe calculée les points mesurés en classe (« Points mesurés… » lit un tableau de deux colonnes,
V (mL) puis pH, enregistré par un tableur ou un logiciel d'acquisition ; « Coller les points
mesurés » le prend dans le presse-papiers) et garde jusqu'à quatre courbes (« Garder la courbe »)
pour comparer l'effet d'une concentration ou d'un pKa. Le menu « Données » copie ou enregistre la
courbe et les points mesurés pour un tableur.</p>
<p>Niveau : Première S et Terminale S.</p>)");
    // Shown from the rope window, Ondeprogressive1. The superposition window it opens has
    // Help::None and so no page.
    case Help::Rope:
        return Page("ANIMATION DE LA PROPAGATION D'UNE ONDE PROGRESSIVE LE LONG D'UNE CORDE.", R"(
<p>La corde, longue de 5 m, est représentée par des repères noirs régulièrement espacés ; leur nombre
et leur taille se règlent dans le menu des options.</p>
<ul>
<li>On choisit la forme de la perturbation, une onde transversale ou longitudinale, et la célérité de
l'onde.</li>
<li>Deux repères au plus, l'un rouge et l'autre bleu, peuvent être suivis sur un écran semblable à
celui d'un oscilloscope. On déplace un repère en cliquant dessus puis en le faisant glisser.</li>
<li>L'extrémité de la corde est soit un amortisseur, soit un point fixe : on observe alors la réflexion
de l'onde et l'établissement d'ondes stationnaires.</li>
<li>Le bouton de pause fige l'onde.</li>
<li>Là où le pointeur de la souris est une croix, maintenir le bouton gauche enfoncé affiche
l'abscisse du point visé (en mètres ou en secondes selon l'écran).</li>
</ul>
<p>Niveau : Terminale S.</p>)");
    // The optical bench page; its list uses ul and li, which the browser renders as a bulleted
    // list.
    case Help::OpticalBench:
        return Page("SIMULATION D'UN BANC D'OPTIQUE", R"(
<p>Ce logiciel est une aide pour le professeur, idéalement avec un vidéoprojecteur : il réalise toutes
les constructions de l'optique géométrique avec une ou deux lentilles minces (il ne traite pas les
miroirs).</p>
<ul>
<li>Des cases à cocher permettent de choisir l'affichage de l'axe, des limites du banc, des rayons
tracés, des points remarquables, les couleurs, le tracé automatique ou pas à pas, le point de départ
des rayons et les flèches de propagation.</li>
<li>Les positions et les distances focales se modifient en tapant une valeur puis en cliquant sur
VALIDATION, avec les boutons + et - (le pas est fixé par la commande de précision), ou en faisant
glisser les éléments à la souris.</li>
<li>Un œil est modélisé : la distance focale minimale de son cristallin vaut la moitié de la distance
entre le cristallin et la rétine.</li>
<li>Un clic sur les lettres des images affiche leur position et leur taille.</li>
<li>Là où le pointeur est une croix, maintenir le bouton gauche enfoncé affiche l'abscisse du point
visé.</li>
<li>Les schémas s'ouvrent et s'enregistrent par le menu Fichier.</li>
</ul>
<p>Niveau : Première S et Terminale S spécialité.</p>)");
    // The inertia page is shown in a fixed 560 by 420 dialog, the only help window that cannot be
    // resized, so longer text would need the browser's scroll bar.
    case Help::Inertia:
        return Page("JOUEZ AVEC L'INERTIE", R"(
<p>Une balle de masse donnée se déplace sur une surface horizontale parfaitement lisse.</p>
<p>Un fil rigide est attaché à la balle : on règle la direction et l'intensité de la force qu'il
exerce en cliquant puis en faisant glisser la souris dans la zone de droite.</p>
<p>Le jeu consiste à faire passer la balle sur les 5 repères jaunes en un minimum de temps, mesuré par
un chronomètre.</p>
<p>En changeant la masse de la balle, on met en évidence l'inertie. Sans force, on observe un
mouvement rectiligne uniforme.</p>
<p>Niveau : Seconde.</p>)");
    // The free-fall page, named by the window with key "chute-libre".
    case Help::FreeFall:
        return Page("CHUTE LIBRE OU SATELLISATION", R"(
<p>Un corps est lancé à 2000 km d'altitude, parallèlement à la surface de la Terre. Il n'est soumis
qu'à la gravitation terrestre.</p>
<ul>
<li>Modifiez la vitesse initiale puis lancez le corps avec le bouton FEU.</li>
<li>À partir de 6360 m/s, le corps est satellisé : il ne retombe plus sur la Terre.</li>
<li>Le bouton « tracer » dessine le vecteur force à différents instants du mouvement.</li>
<li>Le bouton de gravitation supprime la gravitation : comparez alors le mouvement obtenu.</li>
</ul>
<p>Niveaux : Seconde et Terminale S.</p>)");
    // The shortest page, for the sinusoid window.
    case Help::Sinusoids:
        return Page("ADDITIONNEZ LES SINUS", R"(
<p>Modifiez les amplitudes de 7 signaux sinusoïdaux de fréquences fo, 2fo, 3fo, ... et observez leur
somme.</p>
<p>Niveau : Terminale S spécialité (décomposition spectrale, modes propres).</p>)");
    // The modes page; HelpWindow::Open does not centre this help window, so it keeps the position
    // the system gives it.
    case Help::Modes:
        return Page("LES MODES PROPRES D'UNE CORDE TENDUE", R"(
<p>Cette simulation présente les modes propres d'une corde tendue et leur superposition.</p>
<ul>
<li>Un premier écran montre le mode fondamental, de période 2 s.</li>
<li>Quatre écrans montrent les quatre harmoniques suivants, dont on peut régler l'amplitude.</li>
<li>Un curseur, placé sur la corde par un clic, alimente pour chaque mode un écran d'oscilloscope.</li>
<li>Un dernier écran montre la superposition des modes choisis ; son spectre est toujours affiché.</li>
</ul>
<p>Astuce : pour conserver un écran d'oscilloscope, appuyez sur la touche « Impr écran » puis collez
l'image dans un logiciel de dessin ou de traitement de texte.</p>
<p>Niveau : Terminale S spécialité.</p>)");
    // Gravintro names this page. Its two bold parts describe the near-Earth and far-from-Earth
    // windows that Gravintro opens, so one text serves both.
    case Help::Satellites:
        return Page("GRAVITATION", R"(
<p>Mouvement d'un corps soumis à la seule gravitation de la Terre.</p>
<p><b>Au voisinage de la Terre :</b> modifiez la vitesse de lancement, perpendiculaire à un rayon de la
Terre (l'altitude initiale est de 1000 km), cherchez la vitesse de satellisation et étudiez le
mouvement sans gravitation (G = 0).</p>
<p><b>Loin de la Terre :</b> modifiez la distance r au centre de la Terre et la vitesse initiale V,
puis cherchez la relation entre r et V pour les orbites circulaires. Le repère jaune qui tourne avec la
Terre fait un tour en 24 h : il représente la rotation de la Terre. Essayez d'obtenir un satellite
géostationnaire.</p>)");
    // The decay window's page, named by the row with key "desintegration".
    case Help::Decay:
        return Page("DESINTEGRATION DES NOYAUX", R"(
<p>Les points rouges représentent des noyaux radioactifs placés au hasard ; un noyau qui se
désintègre devient vert : c'est désormais un noyau stable.</p>
<ul>
<li>Choisissez la durée d'observation, la demi-vie du noyau et le nombre initial de noyaux
(100000 au plus), puis cliquez sur VALIDATION.</li>
<li>Le bouton « démarrer » lance l'observation, « stop » la met en pause ; « démarrer » la reprend
là où elle s'était arrêtée.</li>
<li>La durée d'observation est partagée en 100 intervalles égaux. À chaque intervalle, chaque noyau
restant a la même probabilité de se désintégrer, proportionnelle à la durée de l'intervalle et
inversement proportionnelle à la demi-vie : on ne peut pas prévoir quel noyau va se désintégrer.</li>
<li>La courbe montre le nombre de noyaux radioactifs restants en fonction du temps. Au bout d'une
demi-vie, il en reste environ la moitié ; au bout de deux demi-vies, environ le quart.</li>
<li>Comparez les courbes obtenues avec peu de noyaux et avec beaucoup de noyaux : plus ils sont
nombreux, plus la décroissance est régulière.</li>
</ul>
<p>Niveau : Terminale S.</p>)");
    // None and Unbound have no page; they fall through to the empty result below.
    case Help::None:
    case Help::Unbound:
        break;
    }
    // An empty string, so a help window built for None or Unbound shows no text.
    return {};
}

} // namespace shell
