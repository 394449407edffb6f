#pragma once

#include "engine/json/json.hpp"

namespace kelmora {

/// For a family of records behind one base, which declares `Read` and `Write` as pure virtual: gives the kind `Self`
/// those two from its member list.
template <class Self, class Base>
struct JsonKind : Base {
    void Read(const JsonValue& json, const ReadContext& context) override {
        Json::ReadInto(json, static_cast<Self&>(*this), context);
    }
    void Write(JsonWriter& writer) const override { Codec<Self>::Write(writer, static_cast<const Self&>(*this)); }
};

/// The codec of a pointer to such a base. The text does not say which kind to make, so reading needs one in place.
template <class Base>
struct PolymorphicCodec {
    static void Read(const JsonValue& json, std::shared_ptr<Base>& value, const ReadContext& context) {
        if (!value) {
            throw JsonError("its kind is not known");
        }
        value->Read(json, context);
    }

    static void Write(JsonWriter& writer, const std::shared_ptr<Base>& value) {
        value ? value->Write(writer) : writer.Null();
    }
    static bool IsOmitted(const std::shared_ptr<Base>& value) { return !value; }
};

} // namespace kelmora
