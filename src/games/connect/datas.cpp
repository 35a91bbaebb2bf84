/*
 * Returns the level file's text, or an empty string if there is none.
 */
#include "games/connect/datas.h"

#include "platform/storage/resources.h"

namespace qh::connect {

std::string Datas::getData() const {
    return resources().text(file).value_or("");
}

}  // namespace qh::connect
