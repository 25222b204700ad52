/*
 * Fills typed records from a parsed tree by letting each record's Fields function call the reader
 * with a member name and a field. The call finds the member in the current object, and Read picks
 * the conversion from the field's C++ type at compile time. Nested objects come back through
 * ReadMembers, which switches the current object and restores it afterwards. Shared pointers go
 * through ReadPointer, which creates the object or finds one remembered by its id. The ids, path
 * and position belong to one pass over one tree.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "persistence/RecordProtocol.h"
#include "persistence/RecordTypeTable.h"
#include "persistence/SaveDataBase.h"
#include "persistence/SaveJsonTree.h"
#include "platform/core/DateTime.h"

namespace Utilities::Saves {

// The Fields visitor that fills records from a parsed save text, strictly: a member of the wrong
// kind, a number out of range, a text that is not a date, a "$type" naming no registered class or a
// class that does not fit its place, or a document "$version" other than its class's tag throws
// SaveFormatError naming the member. Members absent from the text keep the constructor's value;
// members the class does not have are ignored. Null stands for an empty optional or pointer; read
// into a text, list, map or object held by value it gives the empty or default value.
class DocumentRecordReader {
public:
    // Only a reference is kept, so the tree must outlive the reader.
    explicit DocumentRecordReader(const SaveJsonTree& tree) : tree_(tree) {}

    // The whole text as a T (or a registered class derived from T, by "$type").
    template <class T>
    std::shared_ptr<T> ReadRoot() {
        // Node 0 is the root. A null is refused here, although in a shared pointer field it gives
        // an empty pointer.
        if (tree_.KindOf(0) != SaveJsonTree::Kind::Object) Fail(0, "expected an object");
        std::shared_ptr<T> out;
        ReadPointer(0, out);
        return out;
    }

    template <class T>
    void operator()(std::string_view name, T& field) {
        const uint32_t value = FindMember(name);
        if (value == SaveJsonTree::None) return;
        // The name stays on the path while its value is read, so that a failure deeper down can
        // say where it happened.
        path_.push_back(name);
        Read(value, field);
        path_.pop_back();
    }

    // Fills `object` from the object node (the registry's entries call this).
    template <class T>
    void ReadMembers(uint32_t node, T& object) {
        if (tree_.KindOf(node) != SaveJsonTree::Kind::Object) Fail(node, "expected an object");
        // Reading a field can come back here for a nested object. Without the restore below, the
        // outer object's remaining fields would be looked up in the nested one.
        const uint32_t outerObject = object_;
        const uint32_t outerCursor = cursor_;
        object_ = node;
        cursor_ = SaveJsonTree::FirstMember(node);
        // Runs before Fields, so a version mismatch throws before any member of this object is
        // stored.
        if constexpr (RejectsOtherVersions<T>()) CheckVersion(node, VersionTagOf<T>());
        object.Fields(*this);
        object_ = outerObject;
        cursor_ = outerCursor;
    }

private:
    using Kind = SaveJsonTree::Kind;

    // An object that carried "$id", kept so that later references share it. `object` has lost its
    // class and may be cast back only to the one in `type`, the declared class of the place that
    // first read it.
    struct Shared {
        std::shared_ptr<void> object;
        std::shared_ptr<SaveDataBase> record;  // set for records
        std::type_index type;
    };

    template <class T>
    void Read(uint32_t node, T& value) {
        static_assert(!IsCharacter<T>, "store a character as a std::string or as a number type");
        const Kind kind = tree_.KindOf(node);
        // The order of the branches matters: bool is also an integral type and would otherwise be
        // read as a number.
        if constexpr (std::is_same_v<T, bool>) {
            if (kind != Kind::True && kind != Kind::False) Fail(node, "expected true or false");
            value = kind == Kind::True;
        } else if constexpr (std::is_enum_v<T>) {
            // Only the range of the underlying type is checked, so a number with no named
            // enumerator is kept as it is.
            std::underlying_type_t<T> raw{};
            Read(node, raw);
            value = static_cast<T>(raw);
        } else if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_signed_v<T>) {
                const int64_t v = ReadInt64(node);
                // For a 16-bit field 32767 is accepted, and 32768 throws instead of wrapping to
                // -32768.
                if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) OutOfRange(node);
                value = static_cast<T>(v);
            } else {
                const uint64_t v = ReadUInt64(node);
                if (v > std::numeric_limits<T>::max()) OutOfRange(node);
                value = static_cast<T>(v);
            }
        } else if constexpr (std::is_same_v<T, float>) {
            value = ReadFloat(node);
        } else if constexpr (std::is_same_v<T, double>) {
            value = ReadDouble(node);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (kind == Kind::Null) {
                value.clear();
            } else {
                Expect(node, Kind::String);
                value.assign(tree_.Text(node));
            }
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            value = ReadDate(node);
        } else if constexpr (IsOptional<T>::value) {
            if (kind == Kind::Null) {
                value.reset();
            } else {
                // Starts from a fresh value, so members absent from the text do not keep what the
                // optional held before.
                typename T::value_type inner{};
                Read(node, inner);
                value = std::move(inner);
            }
        } else if constexpr (IsVector<T>::value) {
            value.clear();
            if (kind == Kind::Null) return;
            Expect(node, Kind::Array);
            value.reserve(tree_.At(node).count);
            const uint32_t end = tree_.At(node).end;
            // `end` is the index just past an element's whole subtree, so this step skips the
            // nodes nested in it; adding one would take them for elements.
            for (uint32_t element = node + 1; element < end; element = tree_.At(element).end) {
                // Reading into a local also serves std::vector<bool>, whose elements cannot bind
                // to a bool reference.
                typename T::value_type item{};
                Read(element, item);
                value.push_back(std::move(item));
            }
        } else if constexpr (IsOrderedMap<T>::value) {
            ReadMap(node, value);
        } else if constexpr (IsSharedPtr<T>::value) {
            if (kind == Kind::Null) {
                value.reset();
            } else {
                Expect(node, Kind::Object);
                ReadPointer(node, value);
            }
        } else if constexpr (HasFields<T>) {
            if (kind == Kind::Null) {
                value = T{};
                return;
            }
            CheckTypeFits<T>(node);
            ReadMembers(node, value);
        } else {
            static_assert(UnsupportedField<T>, "this kind of field cannot be stored in a save record");
        }
    }

    // Text keys come from the member names of an object, other keys from a list of pairs. Entries
    // are appended without a check for repeats, so each branch needs its own ground for the keys
    // being distinct.
    template <class K, class V>
    void ReadMap(uint32_t node, OrderedMap<K, V>& map) {
        map.clear();
        const Kind kind = tree_.KindOf(node);
        if (kind == Kind::Null) return;
        const uint32_t end = tree_.At(node).end;
        map.reserve(tree_.At(node).count);
        if constexpr (std::is_same_v<K, std::string>) {
            // The parser has refused repeated member names.
            Expect(node, Kind::Object);
            for (uint32_t key = SaveJsonTree::FirstMember(node); key < end; key = tree_.NextMember(key)) {
                V value{};
                // The key joins the path like a member name, so an error inside an entry names
                // that entry.
                path_.push_back(tree_.Text(key));
                Read(key + 1, value);
                path_.pop_back();
                map.AppendUnchecked(std::string(tree_.Text(key)), std::move(value));
            }
        } else {
            Expect(node, Kind::Array);
            std::vector<K> keys;
            keys.reserve(tree_.At(node).count);
            for (uint32_t pair = node + 1; pair < end; pair = tree_.At(pair).end) {
                Expect(pair, Kind::Object);
                const uint32_t keyNode = tree_.Member(pair, "Key");
                const uint32_t valueNode = tree_.Member(pair, "Value");
                if (keyNode == SaveJsonTree::None || valueNode == SaveJsonTree::None) {
                    Fail(pair, "expected an object with \"Key\" and \"Value\"");
                }
                K key{};
                Read(keyNode, key);
                V value{};
                Read(valueNode, value);
                keys.push_back(key);
                map.AppendUnchecked(std::move(key), std::move(value));
            }
            // Sorting puts equal keys side by side: 3, 1, 3 becomes 1, 3, 3 and the two 3s are
            // found as neighbours. Only this copy is sorted; the map keeps the order of the text.
            std::sort(keys.begin(), keys.end());
            if (std::adjacent_find(keys.begin(), keys.end()) != keys.end()) Fail(node, "a key appears twice");
        }
    }

    // An object for a shared pointer to T: a reference to one read before, or a new object of T or of
    // the registered class its "$type" names.
    template <class T>
    void ReadPointer(uint32_t node, std::shared_ptr<T>& out) {
        const Meta meta = ReadMeta(node);
        if (meta.ref != SaveJsonTree::None) {
            out = Referenced<T>(node, meta.ref);
            return;
        }
        std::shared_ptr<SaveDataBase> record;
        // Without "$type" the object is of the declared class. An abstract class cannot be
        // created, so there the text has to name a derived one.
        if (meta.type.empty() || IsOwnName<T>(meta.type)) {
            if constexpr (std::is_abstract_v<T>) {
                Fail(node, "expected \"$type\"");
            } else {
                out = std::make_shared<T>();
                ReadMembers(node, *out);
                if constexpr (std::is_base_of_v<SaveDataBase, T>) record = out;
            }
        } else {
            const RecordTypeEntry* entry = FindEntry(node, meta.type);
            if constexpr (std::is_base_of_v<SaveDataBase, T>) {
                record = entry->create();
                // The cast comes before the members are read, so a class that does not fit throws
                // before any of its data is processed.
                out = std::dynamic_pointer_cast<T>(record);
                if (!out) DoesNotFit(node, meta.type);
                entry->read(*record, *this, node);
            } else {
                // Entries create SaveDataBase objects only, so a pointer to any other class cannot
                // take a class from the table.
                DoesNotFit(node, meta.type);
            }
        }
        // `out` is still a pointer to T here, so the remembered type is the declared class even
        // when the object is a derived one.
        if (meta.id != SaveJsonTree::None) Remember(meta.id, out, std::move(record));
    }

    template <class T>
    std::shared_ptr<T> Referenced(uint32_t node, uint32_t refNode) {
        // A record is matched by its real class, so one first read through a derived pointer can
        // also be held by a pointer to its base. Anything else fits only where the declared class
        // is the same, and the static cast at the end depends on that check.
        const Shared& shared = Lookup(node, refNode);
        if constexpr (std::is_base_of_v<SaveDataBase, T>) {
            if (shared.record) {
                auto typed = std::dynamic_pointer_cast<T>(shared.record);
                if (!typed) Fail(node, "the referenced object does not fit here");
                return typed;
            }
        }
        if (shared.type != std::type_index(typeid(T))) Fail(node, "the referenced object does not fit here");
        return std::static_pointer_cast<T>(shared.object);
    }

    template <class T>
    void Remember(uint32_t idNode, const std::shared_ptr<T>& object, std::shared_ptr<SaveDataBase> record) {
        AddShared(idNode, Shared{object, std::move(record), std::type_index(typeid(T))});
    }

    template <class T>
    static bool IsOwnName(std::string_view name) {
        // A class without TypeName matches no name, so any "$type" on it goes on to the table
        // lookup.
        if constexpr (HasTypeName<T>) {
            return name == T::TypeName;
        } else {
            return false;
        }
    }

    // A "$type" on an object held by value must name its own class.
    template <class T>
    void CheckTypeFits(uint32_t node) {
        // An "$id" on a value is not remembered, as no shared pointer owns the object; a later
        // reference cannot resolve to it.
        const Meta meta = ReadMeta(node);
        if (meta.ref != SaveJsonTree::None) Fail(node, "a reference cannot stand for a value");
        if (meta.type.empty() || IsOwnName<T>(meta.type)) return;
        // Called only for its throw, so that an unknown class and a known one in the wrong place
        // give different messages.
        FindEntry(node, meta.type);
        DoesNotFit(node, meta.type);
    }

    struct Meta {
        std::string_view type;              // "$type", or empty
        uint32_t id = SaveJsonTree::None;   // the "$id" string node
        uint32_t ref = SaveJsonTree::None;  // the "$ref" string node
    };
    Meta ReadMeta(uint32_t node);
    const RecordTypeEntry* FindEntry(uint32_t node, std::string_view typeName);
    const Shared& Lookup(uint32_t node, uint32_t refNode);
    void AddShared(uint32_t idNode, Shared shared);
    void CheckVersion(uint32_t node, std::string_view tag);
    uint32_t FindMember(std::string_view name);
    int64_t ReadInt64(uint32_t node);
    uint64_t ReadUInt64(uint32_t node);
    float ReadFloat(uint32_t node);
    double ReadDouble(uint32_t node);
    engine::DateTime ReadDate(uint32_t node);
    void Expect(uint32_t node, Kind kind);
    [[noreturn]] void OutOfRange(uint32_t node);
    [[noreturn]] void DoesNotFit(uint32_t node, std::string_view typeName);
    [[noreturn]] void Fail(uint32_t node, std::string_view what) const;

    const SaveJsonTree& tree_;
    // The node whose members are being looked up; None until ReadMembers sets it.
    uint32_t object_ = SaveJsonTree::None;
    // The key node where the next lookup starts. It has meaning only within object_, so the two
    // are saved and restored together.
    uint32_t cursor_ = 0;
    // Member names and text keys from the root down to the value being read, for messages only.
    // List elements add nothing to it.
    std::vector<std::string_view> path_;
    // Objects by the text of their "$id", kept for the whole pass since a reference may come at
    // any later place.
    std::unordered_map<std::string_view, Shared> shared_;
};

}  // namespace Utilities::Saves
