/*
 * Holds the fixed tables of ball skins, achievements and translated texts, and hands them out as
 * read-only views or by name. The tables are compile-time constants, so the spans and pointers
 * returned stay valid for the whole run and nobody has to free them. Lookups walk a table from the
 * front and compare exactly, so the first match wins and names have to be unique within their
 * table.
 */
#include "games/arcade/balls_vs_blocks/rules/catalogue.h"

#include <algorithm>

namespace qh::balls {
namespace {

// Scales channels of 0 to 255 to the range 0 to 1, with full opacity: rgb(0, 128, 255) gives about
// {0, 0.502, 1, 1}. The casts come before the division, as integer division would turn each value
// below 255 into 0. Channels aren't clamped, so arguments have to stay in range.
constexpr Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

// Prices in stars. Twelve tinted skins at 200 and six sport skins at 500 add up to 5400; white
// carries the colour price as well, although kAlwaysOwned names it.
constexpr int kColourPrice = 200;
constexpr int kSportPrice = 500;

// The tinted skins share picture 0 and differ only in colour, while each sport skin has its own
// picture from 1 to 6 and a white colour. The name is the lookup key for findSkin, and "white" has
// to keep matching kAlwaysOwned. The array takes its size from the entries, so a new skin needs no
// count changed.
constexpr std::array kSkins{
    Skin{"white", 0, rgb(255, 255, 255), kColourPrice},
    Skin{"green", 0, rgb(0, 255, 44), kColourPrice},
    Skin{"blue", 0, rgb(0, 128, 255), kColourPrice},
    Skin{"pink", 0, rgb(251, 0, 255), kColourPrice},
    Skin{"red", 0, rgb(255, 0, 0), kColourPrice},
    Skin{"yellow", 0, rgb(255, 255, 0), kColourPrice},
    Skin{"brown", 0, rgb(136, 84, 11), kColourPrice},
    Skin{"silver", 0, rgb(192, 192, 192), kColourPrice},
    Skin{"aqua", 0, rgb(0, 255, 255), kColourPrice},
    Skin{"purple", 0, rgb(128, 0, 128), kColourPrice},
    Skin{"olive", 0, rgb(128, 128, 0), kColourPrice},
    Skin{"violet", 0, rgb(138, 43, 226), kColourPrice},
    Skin{"football", 1, rgb(255, 255, 255), kSportPrice},
    Skin{"basketball", 2, rgb(255, 255, 255), kSportPrice},
    Skin{"golf", 3, rgb(255, 255, 255), kSportPrice},
    Skin{"beachVolleyball", 4, rgb(255, 255, 255), kSportPrice},
    Skin{"volleyball", 5, rgb(255, 255, 255), kSportPrice},
    Skin{"tennis", 6, rgb(255, 255, 255), kSportPrice},
};

// Key and name have to match, letter for letter, what the game passes to unlockAchievement:
// "play10Games" with "play 10 Games", for example. The badge is a separate identifier that can't
// be derived from the key, as destroy100bricks goes with 100bricks and collect1000Stars with
// collect1000stars. The banner names leave out English, so Italian, language 1, sits at index 0
// and Serbian, language 2, at index 1.
constexpr std::array kAchievements{
    Achievement{"play10Games", "play 10 Games", "play10games", {"gioca 10 partite", "odigraj 10 partija"}},
    Achievement{
        "play100Games", "play 100 Games", "play100games", {"gioca 100 partite", "odigraj 100 partija"}},
    Achievement{
        "play1000Games", "play 1000 Games", "play1000games", {"gioca 1000 partite", "odigraj 1000 partija"}},
    Achievement{"collect1000balls",
                "collect 1000 balls",
                "collect1000balls",
                {"raccogliere 1000 palline", "sakupi 1000 lopti"}},
    Achievement{"collect1000Stars",
                "collect 1000 stars",
                "collect1000stars",
                {"colleziona 1000 stelle", "sakupi 1000 yveyda"}},
    Achievement{"destroy100bricks",
                "destroy 100 bricks",
                "100bricks",
                {"distruggere 100 mattoni", "uništi 100 cigala"}},
    Achievement{"destroy1000bricks",
                "destroy 1000 bricks",
                "1000bricks",
                {"distruggere 1000 mattoni", "uništi 1000 cigala"}},
    Achievement{"destroy10000bricks",
                "destroy 10000 bricks",
                "10000bricks",
                {"distruggere 10000 mattoni", "uništi 10000 cigala"}},
    Achievement{
        "score100points", "score 100 points", "score100points", {"segna 100 punti", "osvoji 100 bodova"}},
    Achievement{"unlockFootballBall",
                "unlock football ball",
                "unlockFootballBall",
                {"sbloccare pallone da calcio", "otključaj fudbalsku loptu"}},
    Achievement{"unlockGolfBall",
                "unlock golf ball",
                "unlockGolfBall",
                {"sbloccare la pallina da golf", "otključaj lopticu za golf"}},
    Achievement{"allBallsUnlocked",
                "unlock all balls",
                "unlockAllBalls",
                {"sblocca tutte le palle", "otključaj sve lopte"}},
};

// The texts are in the order of the language numbers set by ChangeLanguage: 0 English, 1 Italian,
// 2 Serbian. An entry with only two texts would still compile and leave the third empty. Targets
// are identifiers, not displayed text, and can't be built from skin names: beachVolleyball goes
// with beachBall. The achievement texts also appear as banner names in kAchievements, so a new
// wording has to be made in both tables.
constexpr std::array kTranslations{
    Translation{"playButton", {"play", "giocare", "nova igra"}},
    Translation{"achevementsButton", {"achievements", "realizzazioni", "medalje"}},
    Translation{"ballShopButton", {"Exit", "Exit", "Exit"}},
    Translation{"continueButtonPauseMenu", {"continue", "continua", "nastavi"}},
    Translation{"continueButtonGameOverMenu", {"continue", "continua", "nastavi"}},
    Translation{"restartButtonPauseMenu", {"restart", "ricomincia", "restartuj"}},
    Translation{"restartButtonGameOverMenu", {"restart", "ricomincia", "restartuj"}},
    Translation{"exitButtonPauseMenu", {"exit", "uscita", "izlaz"}},
    Translation{"exitButtonGameOverMenu", {"exit", "uscita", "izlaz"}},
    Translation{"achievementsMenuTittle", {"achievements", "realizzazioni", "medalje"}},
    Translation{"ballShopTittle", {"orbix shop", "negozio di palline", "prodavnica lopti"}},
    Translation{"pauseMenuText", {"pause", "pausa", "pauza"}},
    Translation{"gameoverMenuText", {"game over", "gioco finito", "kraj igre"}},
    Translation{"destroy100bricks", {"destroy 100 bricks", "distruggere 100 mattoni", "uništi 100 cigala"}},
    Translation{"destroy1000bricks",
                {"destroy 1000 bricks", "distruggere 1000 mattoni", "uništi 1000 cigala"}},
    Translation{"destroy10000bricks",
                {"destroy 10000 bricks", "distruggere 10000 mattoni", "uništi 10000 cigala"}},
    Translation{"play10games", {"play 10 games", "gioca 10 partite", "odigraj 10 partija"}},
    Translation{"play100games", {"play 100 games", "gioca 100 partite", "odigraj 100 partija"}},
    Translation{"play1000games", {"play 1000 games", "gioca 1000 partite", "odigraj 1000 partija"}},
    Translation{"collect1000balls", {"collect 1000 balls", "raccogliere 1000 palline", "sakupi 1000 lopti"}},
    Translation{"collect1000stars", {"collect 1000 stars", "raccogliere 1000 stelle", "sakupi 1000 zvezda"}},
    Translation{"score100points", {"score 100 points", "segna 100 punti", "osvoji 100 bodova"}},
    Translation{"unlockFootballBall",
                {"unlock football ball", "sbloccare pallone da calcio", "otključaj fudbalsku loptu"}},
    Translation{"unlockGolfBall",
                {"unlock golf ball", "sbloccare la pallina da golf", "otključaj lopticu za golf"}},
    Translation{"unlockAllBalls", {"unlock all balls", "sblocca tutte le palle", "utključaj sve lopte"}},
    Translation{"whiteBall", {"white", "bianca", "bela"}},
    Translation{"greenBall", {"green", "verde", "zelena"}},
    Translation{"blueBall", {"blue", "blu", "plava"}},
    Translation{"pinkBall", {"pink", "rosa", "roze"}},
    Translation{"redBall", {"red", "rossa", "crvena"}},
    Translation{"yellowBall", {"yellow", "giallo", "žuta"}},
    Translation{"brownBall", {"brown", "marrone", "braon"}},
    Translation{"silverBall", {"silver", "argento", "srebrna"}},
    Translation{"aquaBall", {"aqua", "acqua", "akva"}},
    Translation{"purpleBall", {"purple", "viola scura", "lila"}},
    Translation{"oliveBall", {"olive", "oliva", "maslinasta"}},
    Translation{"violetBall", {"violet", "viola", "ljubičasta"}},
    Translation{"footballBall", {"football", "calcio", "fudbalska"}},
    Translation{"tennisBall", {"tennis", "tennis", "teniska"}},
    Translation{"baskteballBall", {"basketball", "pallacanestro", "košarkaška"}},
    Translation{"beachBall", {"beach", "spiaggia", "za plažu"}},
    Translation{"golfBall", {"golf", "golf", "golf"}},
    Translation{"volleyballBall", {"volleyball", "pallavolo", "odbojkaška"}},
};

}  // namespace

// The view keeps the table's order, with the tinted skins before the sport ones.
std::span<const Skin> skins() {
    return kSkins;
}

// Returns the table's own entry, or null for an unknown or empty name, so a caller has to check
// before using it. Case counts: "golf" is found, "Golf" is not.
const Skin* findSkin(std::string_view name) {
    const auto found = std::ranges::find(kSkins, name, &Skin::name);
    return found == kSkins.end() ? nullptr : &*found;
}

std::span<const Achievement> achievements() {
    return kAchievements;
}

// Searches by name, not by key: "play 10 Games" finds an entry, "play10Games" gives null.
const Achievement* findAchievementNamed(std::string_view name) {
    const auto found = std::ranges::find(kAchievements, name, &Achievement::name);
    return found == kAchievements.end() ? nullptr : &*found;
}

// There is no lookup by target here; a caller goes through the entries and picks the text at the
// language's index.
std::span<const Translation> translations() {
    return kTranslations;
}

}  // namespace qh::balls
