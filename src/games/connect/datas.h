#pragma once

#include "core/singleton.h"

namespace qh::connect {

inline constexpr const char* kLevelFile = "datas/datas";

/// Reads the level file.
class Datas : public Singleton<Datas> {
public:
    std::string file = kLevelFile;

    /// Line i is level i + 1. Read afresh on every call.
    std::string getData() const;
};

}  // namespace qh::connect
