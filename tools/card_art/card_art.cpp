/*
 * Builds SVG pictures as text and returns them in maps from picture name to content. Small helpers
 * each return a fragment for a suit, a rank, a line or an ornament; the picture functions join
 * fragments and pass them to document(), which wraps them as a complete SVG. Later fragments paint
 * over earlier ones, so the order of joining matters. cards() returns the faces and backs
 * together, while decks() and backgrounds() return maps of their own.
 */
#include "card_art.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace qh::card_art {
namespace {

// Card drawings use these units throughout, and document() writes such a card with a size of 50 by
// 70.
constexpr float kWidth = 200;
constexpr float kHeight = 280;
constexpr const char* kRed = "#C8323C";
constexpr const char* kBlack = "#16213E";
constexpr const char* kGold = "#E3A600";

// Rank glyphs are strokes in a box 10 wide (12 for "10") and 14 high, y down.
constexpr std::array<const char*, 14> kRanks{
    "",
    "M0.4,14 L5,0.4 L9.6,14 M2.2,9.2 L7.8,9.2",
    "M0.8,3.6 C0.8,-0.4 9.4,-0.6 9.4,3.8 C9.4,7.4 1.2,9.6 0.4,13.8 L9.8,13.8",
    "M0.8,0.6 L9,0.6 L4.2,5.8 C9.8,5.4 10.6,13.9 5,13.9 C2.4,13.9 0.9,12.8 0.2,11.4",
    "M7.2,13.9 L7.2,0.4 L0.2,10 L9.9,10",
    "M9,0.6 L1.8,0.6 L1,6.6 C3.4,4.6 9.8,5 9.8,9.6 C9.8,14.6 2.4,14.6 0.2,11.8",
    "M8.6,0.8 C3.4,-0.4 0.4,3.4 0.4,8.6 C0.4,15.2 9.7,15.2 9.7,9.6 C9.7,4.2 1.4,4.4 0.5,8.6",
    "M0.2,0.6 L9.8,0.6 L3.6,13.9",
    "M5,6.4 C1.2,6.4 1.2,0.4 5,0.4 C8.8,0.4 8.8,6.4 5,6.4 C0.2,6.4 0.2,13.9 5,13.9 C9.8,13.9 9.8,6.4 5,6.4 Z",
    "M1.4,13.2 C6.6,14.4 9.6,10.6 9.6,5.4 C9.6,-1.2 0.3,-1.2 0.3,4.4 C0.3,9.8 8.6,9.6 9.5,5.4",
    "M0.6,2.8 L3.2,0.4 L3.2,13.9 M8.4,0.4 C5.4,0.4 5,4 5,7.2 C5,10.4 5.4,13.9 8.4,13.9 C11.4,13.9 11.8,10.4 "
    "11.8,7.2 "
    "C11.8,4 11.4,0.4 8.4,0.4 Z",
    "M3,0.6 L9.6,0.6 M7.6,0.6 L7.6,9.8 C7.6,15 0.6,15 0.3,10.4",
    "M5,0.4 C0.2,0.4 0.2,13.6 5,13.6 C9.8,13.6 9.8,0.4 5,0.4 Z M6,9.6 L9.8,14",
    "M0.9,0.2 L0.9,14 M9.4,0.2 L0.9,8.6 M3.9,5.6 L9.8,14"};

// Suits are filled shapes in a 10 by 10 box, y down.
constexpr std::array<const char*, 4> kSuits{
    "M5,0 C6.2,2.2 10,4.2 10,6.6 C10,8.3 8.7,9.3 7.3,9.3 C6.4,9.3 5.8,8.9 5.4,8.3 C5.6,9.2 6.1,9.7 6.9,10 "
    "L3.1,10 "
    "C3.9,9.7 4.4,9.2 4.6,8.3 C4.2,8.9 3.6,9.3 2.7,9.3 C1.3,9.3 0,8.3 0,6.6 C0,4.2 3.8,2.2 5,0 Z",
    "M5,9.6 C1.2,6.8 0,4.9 0,3 C0,1.3 1.3,0 2.9,0 C3.9,0 4.6,0.6 5,1.5 C5.4,0.6 6.1,0 7.1,0 C8.7,0 10,1.3 "
    "10,3 "
    "C10,4.9 8.8,6.8 5,9.6 Z",
    "M5,0 A2.45,2.45 0 1 1 4.99,0 Z M2.5,3.8 A2.45,2.45 0 1 1 2.49,3.8 Z M7.5,3.8 A2.45,2.45 0 1 1 7.49,3.8 "
    "Z "
    "M4.5,5.6 L3.4,10 L6.6,10 L5.5,5.6 Z",
    "M5,0 C6,1.8 7.6,3.6 9.2,5 C7.6,6.4 6,8.2 5,10 C4,8.2 2.4,6.4 0.8,5 C2.4,3.6 4,1.8 5,0 Z"};

// The point (x, y) is the top left corner of the suit's box, not its centre. Suits are numbered as
// in kSuits: 0 spade, 1 heart, 2 club, 3 diamond.
std::string suitShape(int suit, float x, float y, float size, const char* color) {
    if (suit == 2) {
        // Three round leaves on a stem read better as circles than as arcs.
        const float s = size / 10;
        // The circles are placed in card units, already multiplied by s, while the stem is scaled
        // by its transform. At size 110, s is 11 and each leaf has a radius of 26.95.
        return fmt::format(
            R"~(<g fill="{0}"><circle cx="{1}" cy="{2}" r="{4}"/><circle cx="{5}" cy="{6}" r="{4}"/>)~"
            R"~(<circle cx="{7}" cy="{6}" r="{4}"/><path transform="translate({8},{9}) scale({3})" d="M4.5,4.8 L3.3,10 L6.7,10 L5.5,4.8 Z"/></g>)~",
            color, x + 5 * s, y + 2.6f * s, s, 2.45f * s, x + 2.55f * s, y + 6.1f * s, x + 7.45f * s, x, y);
    }
    return fmt::format(R"~(<path transform="translate({},{}) scale({})" fill="{}" d="{}"/>)~", x, y,
                       size / 10, color, kSuits.at(static_cast<std::size_t>(suit)));
}

// The rank indexes kRanks directly, which is why that table begins with an empty entry; a rank
// above 13 makes at() throw. The stroke width is scaled with the glyph: 1.9 at scale 2.6 draws
// 4.94 units wide.
std::string rankGlyph(int rank, float x, float y, float scale, const char* color, float width = 1.9f,
                      float opacity = 1) {
    return fmt::format(
        R"~(<path transform="translate({},{}) scale({})" fill="none" stroke="{}" stroke-width="{}" )~"
        R"~(stroke-opacity="{}" stroke-linecap="round" stroke-linejoin="round" d="{}"/>)~",
        x, y, scale, color, width, opacity, kRanks.at(static_cast<std::size_t>(rank)));
}

/// The size written in the file is a quarter of the drawing's: the app draws each picture at the size it
/// is shown, and reading a small one to learn its shape is quick.
std::string document(float width, float height, const std::string& body) {
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {2} {3}">)~"
        "\n{4}</svg>\n",
        width / 4, height / 4, width, height, body);
}

std::string cardBlank() {
    return R"~(<rect x="2" y="2" width="196" height="276" rx="18" fill="#FFFFFF" stroke="#CFC9BA" stroke-width="3"/>)~";
}

// Takes ranks 11 to 13 only, as rank - 11 picks the crown; anything else makes at() throw.
std::string courtOrnament(int rank, const char* color) {
    static constexpr std::array<const char*, 3> kCrowns{
        // A shield, a tiara and a crown.
        "M1,0.5 L9,0.5 L9,4.6 C9,7.6 5,10 5,10 C5,10 1,7.6 1,4.6 Z",
        "M0,10 L1,4 L3.4,7 L5,2 L6.6,7 L9,4 L10,10 Z", "M0,10 L0,2 L3,6 L5,0 L7,6 L10,2 L10,10 Z"};
    std::string body = fmt::format(
        R"~(<rect x="28" y="62" width="144" height="200" rx="12" fill="{}" fill-opacity="0.09" stroke="{}" )~"
        R"~(stroke-opacity="0.5" stroke-width="2.5"/>)~",
        color, color);
    body += fmt::format(
        R"~(<path transform="translate(70,78) scale(6)" fill="{}" stroke="{}" stroke-width="0.35" )~"
        R"~(stroke-linejoin="round" d="{}"/>)~",
        kGold, kBlack, kCrowns.at(static_cast<std::size_t>(rank - 11)));
    // Puts a ball on each outer and middle tip of the tiara, using the same shift and scale as its
    // path: the tips (1,4), (5,2) and (9,4) land at (76,102), (100,90) and (124,102).
    if (rank == 12) {
        for (const float x : {1.0f, 5.0f, 9.0f})
            body += fmt::format(R"~(<circle cx="{}" cy="{}" r="4.2" fill="{}"/>)~", 70 + x * 6,
                                78 + (x == 5 ? 2 : 4) * 6, color);
    }
    // The crown's box ends at 78 + 10 * 6 = 138, so this band sits just below it.
    body += fmt::format(R"~(<rect x="66" y="140" width="68" height="8" rx="4" fill="{}"/>)~", kGold);
    return body;
}

std::string face(int suit, int rank) {
    const char* color = suit == 1 || suit == 3 ? kRed : kBlack;
    std::string body = cardBlank();
    // The strip that stays in view when the card is covered: rank at the left, suit at the right.
    body += rankGlyph(rank, 16, 11, 2.6f, color);
    body += suitShape(suit, 152, 12, 32, color);
    // Court cards share the space between the crown and a suit 70 wide; the others get one 110
    // wide. Both are centred on x = 100: 65 + 35 and 45 + 55.
    if (rank > 10) {
        body += courtOrnament(rank, color);
        body += suitShape(suit, 65, 166, 70, color);
    } else {
        body += suitShape(suit, 45, 112, 110, color);
    }
    return document(kWidth, kHeight, body);
}

struct Point {
    float x;
    float y;
};

/// The part of a segment inside the rectangle, if any.
std::optional<std::pair<Point, Point>> clipped(Point a, Point b, float x0, float y0, float x1, float y1) {
    // Points on the segment are a + t * (b - a), with t from 0 to 1. Each edge narrows the range
    // [from, to] that is still inside.
    float from = 0;
    float to = 1;
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // For each edge a point is inside while t * p <= q, in the order left, right, top, bottom.
    const std::array<std::pair<float, float>, 4> edges{
        {{-dx, a.x - x0}, {dx, x1 - a.x}, {-dy, a.y - y0}, {dy, y1 - a.y}}};
    for (const auto& [p, q] : edges) {
        // The segment runs parallel to this edge, so it is either wholly outside it or not limited
        // by it; this also avoids dividing by zero.
        if (p == 0) {
            if (q < 0) return std::nullopt;
            continue;
        }
        const float t = q / p;
        // With p negative the segment enters across this edge, otherwise it leaves. For (-14,0) to
        // (286,300) within 15 to 185 across and 15 to 265 down, the left edge gives from = 29/300
        // and the right edge to = 199/300, so the part runs from (15,29) to (185,199).
        if (p < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
    }
    // The segment leaves before it enters, so it misses the rectangle. From (-300,0) to (0,300)
    // the left edge alone gives from = 315/300, already past the end.
    if (from > to) return std::nullopt;
    return std::pair{Point{a.x + from * dx, a.y + from * dy}, Point{a.x + to * dx, a.y + to * dy}};
}

// Pattern lines stop four units inside the coloured panel, which back() starts at 11. Only the
// centre line is clipped, so a wide stroke needs that margin.
constexpr float kInset = 15;

// Returns empty text for a line wholly outside, so callers can draw past the card and append
// whatever comes back.
std::string line(Point a, Point b, const char* color, float width, float opacity = 1) {
    const auto part = clipped(a, b, kInset, kInset, kWidth - kInset, kHeight - kInset);
    if (!part) return {};
    return fmt::format(
        R"~(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="{}" stroke-width="{}" )~"
        R"~(stroke-opacity="{}"/>)~",
        part->first.x, part->first.y, part->second.x, part->second.y, color, width, opacity);
}

// The outline is drawn a second time, after the pattern, so that the pattern cannot cover it. The
// rim colour serves for both the card's border area and that outline.
std::string back(const char* base, const std::string& pattern, const char* rim = "#FFFFFF") {
    return document(
        kWidth, kHeight,
        fmt::format(R"~(<rect x="2" y="2" width="196" height="276" rx="18" fill="{}" stroke="#CFC9BA" )~"
                    R"~(stroke-width="3"/><rect x="11" y="11" width="178" height="258" rx="11" fill="{}"/>)~"
                    "{}"
                    R"~(<rect x="11" y="11" width="178" height="258" rx="11" fill="none" stroke="{}" )~"
                    R"~(stroke-opacity="0.55" stroke-width="2"/>)~",
                    rim, base, pattern, rim));
}

Files backs() {
    Files files;
    std::string stripes;
    // Each line falls 300 units, more than the card's height, and moves as far to the right.
    // Starting at -300 therefore lets the slanted lines reach the lower left corner as well.
    for (float c = -300; c < 300; c += 22) stripes += line({c, 0}, {c + 300, 300}, "#5C95E8", 9);
    files["back_stripes"] = back("#2F6FD0", stripes);

    std::string lattice;
    for (float c = -300; c < 300; c += 26) {
        lattice += line({c, 0}, {c + 300, 300}, "#3FB3AC", 3);
        // The same span mirrored, which makes the crossing direction of the lattice.
        lattice += line({c + 300, 0}, {c, 300}, "#3FB3AC", 3);
    }
    files["back_lattice"] = back("#0B7A75", lattice);

    std::string dots;
    for (int row = 0; row < 13; ++row) {
        for (int column = 0; column < 9; ++column) {
            // Odd rows move half a step to the right. The last dots kept are at x = 166 in even
            // rows and 176 in odd ones, as the limit below is 178.
            const float x = 26 + column * 20 + (row % 2) * 10;
            const float y = 28 + row * 19.5f;
            if (x < kWidth - 22)
                dots += fmt::format(R"~(<circle cx="{}" cy="{}" r="5" fill="#E98A8A"/>)~", x, y);
        }
    }
    files["back_dots"] = back("#C0424A", dots);

    std::string chevrons;
    for (float y = 20; y < 280; y += 24) {
        // Each tooth is 30 wide and ends where the next begins. The last one starts at 180 and
        // would end at 210, but line() cuts it off.
        for (float x = 0; x < 200; x += 30) {
            chevrons += line({x, y + 10}, {x + 15, y}, "#FDBE00", 3.5f, 0.85f);
            chevrons += line({x + 15, y}, {x + 30, y + 10}, "#FDBE00", 3.5f, 0.85f);
        }
    }
    files["back_chevrons"] = back("#16213E", chevrons);

    std::string rings;
    // The radii run from 12 to 82, so the outermost ring, with half its stroke, reaches 84 from
    // the centre and stays within the panel's half width of 89.
    for (float r = 12; r < 90; r += 14)
        rings += fmt::format(
            R"~(<circle cx="100" cy="140" r="{}" fill="none" stroke="#6CC596" stroke-width="4"/>)~", r);
    // These points are centres, so half of the size 18 is taken off to get the corner that
    // suitShape() expects.
    for (const Point corner : {Point{34, 34}, Point{166, 34}, Point{34, 246}, Point{166, 246}})
        rings += suitShape(1, corner.x - 9, corner.y - 9, 18, "#6CC596");
    files["back_rings"] = back("#2E8B57", rings);

    std::string rays;
    // Steps of a twelfth of pi are 15 degrees, so 24 rays close the circle. A length of 400 passes
    // every card corner, which leaves the ends to the clipping in line().
    for (int i = 0; i < 24; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 12;
        rays += line({100, 140}, {100 + 400 * std::cos(angle), 140 + 400 * std::sin(angle)}, "#9B7FD4", 7);
    }
    // Added after the rays, so that the discs hide the point where they all meet.
    rays +=
        R"~(<circle cx="100" cy="140" r="26" fill="#FDBE00"/><circle cx="100" cy="140" r="16" fill="#6B4BA8"/>)~";
    files["back_sunburst"] = back("#6B4BA8", rays);
    return files;
}

// Draws an empty card spot in mostly transparent white, so the table colour shows through; the
// mark goes on top.
std::string place(const std::string& mark) {
    return document(
        kWidth, kHeight,
        R"~(<rect x="5" y="5" width="190" height="270" rx="16" fill="#FFFFFF" fill-opacity="0.08" )~"
        R"~(stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="5"/>)~" +
            mark);
}

}  // namespace

Files cards() {
    Files files = backs();
    for (int suit = 0; suit < 4; ++suit) {
        // The order must match the suit numbers used by kSuits and face(). Keys run from "spade1"
        // to "diamond13", and the files from backs() are already in the map.
        static constexpr std::array<const char*, 4> kNames{"spade", "heart", "club", "diamond"};
        for (int rank = 1; rank <= 13; ++rank)
            files[fmt::format("{}{}", kNames.at(suit), rank)] = face(suit, rank);
    }
    return files;
}

Files decks() {
    Files files;
    files["deck_place"] = place("");
    // At scale 7 the 10 by 14 glyph box covers 70 by 98 units, which from x = 65 is centred on the
    // card.
    files["deck_ace"] = place(rankGlyph(1, 65, 95, 7, "#FFFFFF", 1.6f, 0.45f));
    files["deck_king"] = place(rankGlyph(13, 65, 95, 7, "#FFFFFF", 1.6f, 0.45f));
    // The arc runs clockwise round (100,140) for 315 degrees, from the right to the upper right,
    // and the arrowhead fills the gap.
    files["pack_deck_rotate"] = place(
        R"~(<path d="M140,140 A40,40 0 1 1 128,111.7" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" )~"
        R"~(stroke-width="12" stroke-linecap="round"/><path d="M112,94 L146,100 L130,130 Z" fill="#FFFFFF" )~"
        R"~(fill-opacity="0.7"/>)~");
    // The slash ends about 33.9 units from the centre, on the ring of radius 34.
    files["pack_deck_none"] = place(
        R"~(<circle cx="100" cy="140" r="34" fill="none" stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="10"/>)~"
        R"~(<line x1="76" y1="164" x2="124" y2="116" stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="10"/>)~");
    return files;
}

Files backgrounds() {
    // The gradient runs from centre to edge; weave colours the faint threads over it.
    struct Felt {
        const char* name;
        const char* centre;
        const char* edge;
        const char* weave;
    };
    Files files;
    for (const Felt felt : {Felt{"table_green", "#1F8060", "#11533C", "#2A8C6B"},
                            Felt{"table_blue", "#2A66A8", "#173E6B", "#3572B5"},
                            Felt{"table_wine", "#8C2F42", "#561827", "#983A4D"},
                            Felt{"table_ink", "#2D3B63", "#141C35", "#36446E"}}) {
        std::string weave;
        // Gives 80 threads, one every 12 units down the height of 960.
        for (int y = 0; y < 960; y += 12)
            weave +=
                fmt::format(R"~(<rect x="0" y="{}" width="540" height="2" fill="{}" fill-opacity="0.1"/>)~",
                            y, felt.weave);
        // The gradient is set in drawing units, with its centre above the middle of the picture.
        // The bottom corners lie about 640 from it, beyond the radius of 620, and so take the
        // plain edge colour.
        files[felt.name] = document(
            540, 960,
            fmt::format(
                R"~(<defs><radialGradient id="felt" cx="270" cy="380" r="620" gradientUnits="userSpaceOnUse">)~"
                R"~(<stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></radialGradient></defs>)~"
                R"~(<rect width="540" height="960" fill="url(#felt)"/>{})~",
                felt.centre, felt.edge, weave));
    }
    return files;
}

}  // namespace qh::card_art
