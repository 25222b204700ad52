#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "persistence/RecordProtocol.h"
#include "persistence/RecordTypeTable.h"
#include "persistence/SaveDataBase.h"
#include "persistence/SaveFormatError.h"
#include "persistence/SaveJsonText.h"
#include "platform/core/DateTime.h"

namespace Utilities::Saves {

// The Fields visitor that writes records as save text: an object's members in Fields order, then
// "$version" when its class has a tag, then "$type" when its class is not the declared class of the
// place that holds it. A map with text keys is an object; any other map a list of {"Key":..,"Value":..}.
// An object held by several shared pointers is written in full once, with "$id", and as {"$ref":id}
// at the later places. Throws SaveFormatError for what the reader would refuse (an unregistered
// derived class, an object that holds itself, nesting or size past the reader's limits).
class DocumentRecordWriter {
public:
    explicit DocumentRecordWriter(std::string& out) : out_(out) {}

    // Writes `value` as the whole text, `T` being its declared type, and finishes the text.
    template <class T>
    void WriteRoot(const T& value) {
        WriteAs<T>(value);
        Finish();
    }

    template <class T>
    void operator()(std::string_view name, const T& field) {
        if (!first_) out_ += ',';
        first_ = false;
        SaveJsonText::AppendString(out_, name);
        out_ += ':';
        Write(field);
    }

    // An object of class T; `typeName` non-empty adds "$type".
    template <class T>
    void WriteObject(const T& object, std::string_view typeName) {
        Enter();
        out_ += '{';
        const bool outerFirst = first_;
        first_ = true;
        // Fields only reads through the visitor; records declare it non-const for the readers.
        const_cast<T&>(object).Fields(*this);
        if constexpr (HasVersionTag<T>) MetaMember("$version", T::VersionTag);
        if (!typeName.empty()) MetaMember("$type", typeName);
        first_ = outerFirst;
        out_ += '}';
        Leave();
    }

private:
    struct Shared {
        size_t start;      // offset of the object's '{'
        uint32_t id = 0;   // 0 until a second place holds it
        bool open = true;  // still being written
    };

    template <class T>
    void Write(const T& value) {
        static_assert(!IsCharacter<T>, "store a character as a std::string or as a number type");
        if constexpr (std::is_same_v<T, bool>) {
            out_ += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            SaveJsonText::AppendInteger(out_, static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T>) {
            SaveJsonText::AppendInteger(out_, value);
        } else if constexpr (std::is_same_v<T, float>) {
            SaveJsonText::AppendFloat(out_, value);
        } else if constexpr (std::is_same_v<T, double>) {
            SaveJsonText::AppendDouble(out_, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            SaveJsonText::AppendString(out_, value);
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            SaveJsonText::AppendString(out_, value.ToIsoString());
        } else if constexpr (IsOptional<T>::value) {
            if (value) {
                Write(*value);
            } else {
                out_ += "null";
            }
        } else if constexpr (IsVector<T>::value) {
            Enter();
            out_ += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out_ += ',';
                first = false;
                Write(static_cast<const typename T::value_type&>(element));
            }
            out_ += ']';
            Leave();
        } else if constexpr (IsOrderedMap<T>::value) {
            WriteMap(value);
        } else if constexpr (IsSharedPtr<T>::value) {
            WritePointer(value);
        } else if constexpr (HasFields<T>) {
            WriteObject(value, {});
        } else {
            static_assert(UnsupportedField<T>, "this kind of field cannot be stored in a save record");
        }
    }

    template <class K, class V>
    void WriteMap(const OrderedMap<K, V>& map) {
        Enter();
        if constexpr (std::is_same_v<K, std::string>) {
            out_ += '{';
            bool first = true;
            for (const auto& [key, value] : map) {
                if (!first) out_ += ',';
                first = false;
                SaveJsonText::AppendString(out_, key);
                out_ += ':';
                Write(value);
            }
            out_ += '}';
        } else {
            out_ += '[';
            bool first = true;
            for (const auto& [key, value] : map) {
                if (!first) out_ += ',';
                first = false;
                Enter();
                out_ += "{\"Key\":";
                Write(key);
                out_ += ",\"Value\":";
                Write(value);
                out_ += '}';
                Leave();
            }
            out_ += ']';
        }
        Leave();
    }

    template <class T>
    void WritePointer(const std::shared_ptr<T>& pointer) {
        if (!pointer) {
            out_ += "null";
            return;
        }
        const T& object = *pointer;
        const void* identity;
        if constexpr (std::is_polymorphic_v<T>) {
            identity = dynamic_cast<const void*>(&object);
        } else {
            identity = &object;
        }
        if (!BeginShared(identity)) return;
        WriteAs<T>(object);
        shared_[identity].open = false;
    }

    // The object with "$type" when its dynamic class is not T.
    template <class T>
    void WriteAs(const T& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(object) != typeid(T)) {
                if constexpr (std::is_base_of_v<SaveDataBase, T>) {
                    const RecordTypeEntry* entry = RecordTypeTable::Find(std::type_index(typeid(object)));
                    if (!entry) UnregisteredClass(typeid(object));
                    entry->write(object, *this);
                    return;
                } else {
                    UnregisteredClass(typeid(object));
                }
            }
        }
        if constexpr (std::is_abstract_v<T>) {
            UnregisteredClass(typeid(object));
        } else {
            WriteObject(object, {});
        }
    }

    void MetaMember(std::string_view name, std::string_view value);
    // True when the object is to be written in full here; else its reference has been written.
    bool BeginShared(const void* identity);
    [[noreturn]] static void UnregisteredClass(const std::type_info& type);
    void Enter();
    void Leave() { --depth_; }
    // Adds the "$id" members found to be needed and checks the size.
    void Finish();

    std::string& out_;
    bool first_ = true;
    uint32_t depth_ = 0;
    std::unordered_map<const void*, Shared> shared_;
    uint32_t lastId_ = 0;
    std::vector<std::pair<size_t, uint32_t>> idInserts_;  // (offset of '{', id)
};

}  // namespace Utilities::Saves
