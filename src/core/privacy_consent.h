#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qh {

/// Asks, at each start of its scene until the player accepts, for agreement to the privacy policy.
class VuzidoredoraConsent : public Component {
public:
    explicit VuzidoredoraConsent(std::string privacyPage) : privacyPage_(std::move(privacyPage)) {}

protected:
    void onStart() override;

private:
    std::string privacyPage_;
};

}  // namespace qh
