#pragma once

#include <string>
#include <string_view>

namespace qh {

/// What a JSON document holds, met in order. Each returns false to stop the reading.
class JsonEvents {
public:
    virtual ~JsonEvents() = default;

    virtual bool null() = 0;
    virtual bool boolean(bool value) = 0;
    virtual bool number(double value) = 0;
    virtual bool string(const std::string& value) = 0;
    virtual bool startObject() = 0;
    virtual bool key(const std::string& name) = 0;
    virtual bool endObject() = 0;
    virtual bool startArray() = 0;
    virtual bool endArray() = 0;
};

/// Reads one strict JSON document, with nothing but white space after it, and tells `events` of it as it
/// goes; far quicker than building a tree for large documents of many small records. False for a document
/// that is not JSON, or when an event asked to stop.
bool readJsonEvents(std::string_view text, JsonEvents& events);

}  // namespace qh
