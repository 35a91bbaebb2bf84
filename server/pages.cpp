/*
 * Holds the texts of the web site and builds a page from them on request. A lookup compares the
 * decoded steps of a path with a fixed table, then sets the title and body of the match into one
 * shared frame. The texts are constants and the table is never changed once built, so requests on
 * several threads can use them without a lock.
 */
#include "server/pages.h"

#include <fmt/core.h>

#include <string_view>

namespace qh::server {
namespace {

// The title and body are views that own nothing, so they must point at text that outlives the
// table, as string literals do.
struct Page {
    std::vector<std::string> path;
    std::string_view title;
    std::string_view body;
};

// Each link here needs an entry in the table of findPage. The final slash of "/help/" adds no
// step, so that link meets the entry {"help"}.
constexpr std::string_view kHome = R"(
<p>A daily news quiz with leaderboards and friend groups, sixteen bonus games and a crossword.</p>
<p>There is a new quiz every day, and a longer one every Friday.</p>
<ul>
<li><a href="/help/">Help</a></li>
<li><a href="/privacy/">Privacy policy</a></li>
<li><a href="/getthenews/">Get the news</a></li>
</ul>
)";

// These answers describe rules kept elsewhere, such as the week that turns on Friday in the
// question bank, and have to change along with them.
constexpr std::string_view kHelp = R"(
<h2>When is there a new quiz?</h2>
<p>A daily quiz opens every day, and you can still play yesterday's if you missed it. The weekly quiz opens on Friday.</p>
<h2>How do the leaderboards work?</h2>
<p>Daily scores count for the day and the month, weekly scores for the week and the year. Each board lists its best players.</p>
<h2>How do I play against friends?</h2>
<p>Agree on a group name and save it under friend groups. Everyone on the same server who saves that name shares a board. You can be in three groups.</p>
<h2>Why am I alone on the boards?</h2>
<p>Unless the app was started with the address of a shared server, it plays offline and its boards stay on your device.</p>
<h2>Can I stay off the boards?</h2>
<p>Yes. Opt out of online ranking, and the app posts no more scores.</p>
)";

// What Service stores of accounts, feedback and events is described here, so a new field kept
// there needs a word in this text.
constexpr std::string_view kPrivacy = R"(
<p>The app talks to one server. Unless you gave it the address of a shared one, that server runs on your own device.</p>
<h2>What the server keeps</h2>
<p>An anonymous account: a random id, with no name, e-mail address or password.</p>
<p>If you take part in the leaderboards: your player id, nickname, quiz scores and the names of your friend groups. Anyone who can reach the server can read a board, a group's too if they know its name.</p>
<p>The names and times of events such as opening the app, with nothing that says who caused them.</p>
<p>If you send the contact form: what you typed into it, with your player id.</p>
<h2>What it does not do</h2>
<p>It does not record your network address, shows no advertising and passes nothing to other services.</p>
<h2>Removing your data</h2>
<p>On a shared server, ask its operator through the contact form. Otherwise, delete the app's data folder.</p>
)";

constexpr std::string_view kNews = R"(
<p>Whoever runs this server can publish a quiz on each day's news. On other days the questions come from a bundled bank on the background to the news, and are not about that day's events.</p>
<h2>Reading further</h2>
<p>A question's source link leads to more on its subject. For what is happening now, read several independent news outlets, or start from a <a href="https://en.wikipedia.org/wiki/Portal:Current_events">summary of current events</a>.</p>
)";

// This is a format string: the title goes in twice and the body once. A literal brace, as in a
// style sheet, would have to be doubled here, but not in a body, which is only an argument.
constexpr std::string_view kFrame = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0}</title>
</head>
<body style="font-family: sans-serif; line-height: 1.5; max-width: 40em; margin: 2em auto; padding: 0 1em">
<h1>{0}</h1>{1}</body>
</html>
)";

}  // namespace

std::optional<std::string> findPage(const std::vector<std::string>& path) {
    // Built at the first call. The empty path is the home page. The last entry shares its first
    // step, "XML", with the question sets, and is found because Service::get looks for a page
    // before a set.
    static const Page kPages[] = {
        {{}, "Quillharbor", kHome},
        {{"help"}, "Help", kHelp},
        {{"privacy"}, "Privacy policy", kPrivacy},
        {{"getthenews"}, "Get the news", kNews},
        {{"XML", "pingtest.html"}, "Connection check", "<p>The server is reachable.</p>"},
    };
    for (const Page& page : kPages) {
        // Paths match only as a whole and in the same case: {"help", "more"} finds nothing.
        if (page.path == path) return fmt::format(kFrame, page.title, page.body);
    }
    return std::nullopt;
}

}  // namespace qh::server
