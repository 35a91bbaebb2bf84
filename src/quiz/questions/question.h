#pragma once

#include <string>
#include <vector>

// Pictures and sounds are held by name, empty when there is none: the picture N is the resource
// "Images/N" and the sound N is "Sounds/N". A name that matches no resource counts as none.
namespace qh::quiz {

struct Answer {
    std::string answer{};
    std::string image{};
    std::string sound{};
    bool isCorrect = false;

    bool operator==(const Answer&) const = default;
};

struct Question {
    std::string question{};
    std::string image{};
    std::string sound{};
    /// Several may be correct, and choosing any of those counts.
    std::vector<Answer> answers{};
    /// The explanation shown once the question is answered.
    std::string followup{};
    std::string followupURL{};
    std::string followupImage{};
    std::string followupSound{};
    /// The points it is worth. Questions of equal bonus make up a tier.
    float bonus = 0;
    /// Carried through documents; the question timer does not use it.
    float time = 0;

    bool operator==(const Question&) const = default;
};

}  // namespace qh::quiz
