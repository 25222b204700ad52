#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/nrbf/BigIntegerRecord.h"
#include "platform/nrbf/EnumRecord.h"
#include "platform/nrbf/FieldShape.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/StreamWriter.h"

namespace engine::nrbf {

// Writes one record as a .NET binary formatter writes an object of the same class shape: the record
// first, then the objects it refers to in the order they were met; lists with the capacity and
// version of a list built by adding its items one by one. `library` is the short name written beside
// our class names ("gen" gives "gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null").
class NrbfRecordWriter {
public:
    explicit NrbfRecordWriter(std::string_view library) : library_(LibraryIdentity(library)) {}

    template <RecordClass T>
    std::string Write(const T& record) {
        CheckExactClass<T>(record);
        const int32_t rootId = out_.IdOf({Identity::Kind::Object, &record, {}}).first;
        out_.Header(rootId);
        LibraryId(library_);
        WriteObject(record, rootId);
        while (!pending_.empty()) {
            auto next = std::move(pending_.front());
            pending_.pop_front();
            next();
        }
        out_.MessageEnd();
        return out_.Take();
    }

private:
    using Identity = StreamWriter::Identity;

    template <class Owner>
    struct MemberCollector {
        NrbfRecordWriter& w;
        std::vector<StreamWriter::MemberDecl>& out;
        template <class F>
        void operator()(std::string_view name, F&) {
            out.push_back({std::string(name), FieldTypeInfo<Owner, F>(name, w.Libraries())});
        }
    };
    template <class Owner>
    struct MemberWriter {
        NrbfRecordWriter& w;
        template <class F>
        void operator()(std::string_view name, F& field) {
            w.WriteMember<Owner>(name, field);
        }
    };
    struct ZeroWriter {
        NrbfRecordWriter& w;
        template <class F>
        void operator()(std::string_view, F&) {
            w.WriteZero<F>();
        }
    };

    // The id of a library, written (before the first class record that needs it) when first met.
    int32_t LibraryId(std::string_view identity) {
        if (auto it = libraryIds_.find(identity); it != libraryIds_.end()) return it->second;
        const int32_t id = out_.IdOf({Identity::Kind::Library, nullptr, std::string(identity)}).first;
        out_.Library(id, identity);
        libraryIds_.emplace(std::string(identity), id);
        return id;
    }
    LibraryIds Libraries() {
        return {library_, [this](std::string_view identity) { return LibraryId(identity); }};
    }

    // The visitors only read, but a class lists its fields once, through a non-const function.
    template <class T>
    void BeginObject(const T& object, int32_t id) {
        std::vector<StreamWriter::MemberDecl> members;
        MemberCollector<T> collect{*this, members};
        const_cast<T&>(object).Fields(collect);
        out_.ClassRecord(id, T::TypeName, false, members, LibraryId(LibraryOf<T>(library_)));
    }

    template <class T>
    void WriteObject(const T& object, int32_t id) {
        BeginObject(object, id);
        MemberWriter<T> visit{*this};
        const_cast<T&>(object).Fields(visit);
    }

    // A structure as .NET fills an unused list slot: every number zero, every reference null.
    template <class T>
    void WriteZeroStruct(int32_t id) {
        T zero{};
        BeginObject(zero, id);
        ZeroWriter visit{*this};
        zero.Fields(visit);
    }

    template <class Owner, class F>
    void WriteMember(std::string_view name, const F& field) {
        constexpr Shape s = ShapeOf<F>();
        if constexpr (s == Shape::OptionalVector) {
            if (field) {
                WriteItemsMember<Owner>(name, *field);
            } else {
                out_.Null();
            }
        } else if constexpr (s == Shape::Vector) {
            WriteItemsMember<Owner>(name, field);
        } else {
            WriteValue(field, false);
        }
    }

    template <class Owner, class E>
    void WriteItemsMember(std::string_view name, const std::vector<E>& field) {
        if (IsArrayMember<Owner>(name)) {
            Schedule(Identity{Identity::Kind::Array, &field, {}},
                     [this, &field](int32_t id) { WriteArray(field, id, field.size()); });
        } else {
            Schedule(Identity{Identity::Kind::List, &field, {}},
                     [this, &field](int32_t id) { WriteList(field, id); });
        }
    }

    template <class F>
    void WritePrimitive(const F& value) {
        if constexpr (std::is_same_v<F, Decimal>) {
            out_.DecimalText(value.Text());
        } else if constexpr (std::is_same_v<F, char16_t>) {
            out_.Char(value);
        } else {
            out_.Primitive(PrimitiveOf<F>(), PrimitiveBits(value));
        }
    }

    // A member value or an array item; null items are held back as a run.
    template <class F>
    void WriteValue(const F& value, bool item) {
        constexpr Shape s = ShapeOf<F>();
        static_assert(s != Shape::Unsupported && s != Shape::Vector && s != Shape::OptionalVector,
                      "this value has no form in the binary saves");
        if constexpr (s == Shape::Primitive) {
            WritePrimitive(value);
        } else if constexpr (s == Shape::String) {
            WriteString(value);
        } else if constexpr (s == Shape::OptionalString) {
            if (value) {
                WriteString(*value);
            } else {
                WriteNull(item);
            }
        } else if constexpr (s == Shape::Struct) {
            WriteObject(value, out_.NextStructId());
        } else if constexpr (s == Shape::Surrogate) {
            // Kept until the stream is done: the objects it refers to are written later.
            auto record = std::make_shared<RecordOf<F>>(Surrogate<F>::ToRecord(value));
            surrogates_.push_back(record);
            WriteObject(*record, out_.NextStructId());
        } else {
            using C = RecordOf<F>;
            if (!value) {
                WriteNull(item);
                return;
            }
            if constexpr (std::is_polymorphic_v<C>) {
                if (typeid(*value) != typeid(C)) {
                    throw NrbfError(std::string("an object of a class derived from ") +
                                    std::string(C::TypeName) + " cannot be written in its place");
                }
            }
            const C* object = value.get();
            Schedule(Identity{Identity::Kind::Object, object, {}},
                     [this, object](int32_t id) { WriteObject(*object, id); });
        }
    }

    // A field lists the fields of its own class only: an object of a derived class would lose some.
    template <class C>
    static void CheckExactClass(const C& object) {
        if constexpr (std::is_polymorphic_v<C>) {
            if (typeid(object) != typeid(C)) {
                throw NrbfError(std::string("an object of a class derived from ") + std::string(C::TypeName) +
                                " cannot be written as one");
            }
        }
    }

    template <class F>
    void WriteZero() {
        constexpr Shape s = ShapeOf<F>();
        if constexpr (s == Shape::Primitive) {
            WritePrimitive(F{});
        } else if constexpr (s == Shape::Struct || s == Shape::Surrogate) {
            WriteZeroStruct<RecordOf<F>>(out_.NextStructId());
        } else {
            out_.Null();
        }
    }

    void WriteNull(bool item) {
        if (item) {
            out_.NullItem();
        } else {
            out_.Null();
        }
    }

    void WriteString(const std::string& text) {
        auto [id, isNew] = out_.IdOf({Identity::Kind::String, nullptr, text});
        if (isNew) {
            out_.String(id, text);
        } else {
            out_.Reference(id);
        }
    }

    // A reference to an object written later at the top level (the first time it is met).
    void Schedule(Identity identity, std::function<void(int32_t)> write) {
        const std::pair<int32_t, bool> found = out_.IdOf(std::move(identity));
        const int32_t id = found.first;
        if (found.second) pending_.push_back([write = std::move(write), id] { write(id); });
        out_.Reference(id);
    }

    template <class E>
    void WriteList(const std::vector<E>& list, int32_t id) {
        const TypeInfo int32Type{BinaryType::Primitive, PrimitiveType::Int32, {}, 0};
        const std::vector<StreamWriter::MemberDecl> members = {
            {"_items", ArrayTypeInfo<E>(Libraries())}, {"_size", int32Type}, {"_version", int32Type}};
        out_.ClassRecord(id, ListTypeName<E>(library_), true, members, 0);
        const int32_t size = CheckedLength(list.size());
        // A list that never had an item shares one empty array with every other list of its type.
        size_t capacity = 0;
        if (size > 0) {
            capacity = 4;
            while (capacity < list.size())
                capacity *= 2;
        }
        Identity items = capacity == 0
                             ? Identity{Identity::Kind::EmptyListItems, nullptr, ElementTypeName<E>()}
                             : Identity{Identity::Kind::ListItems, &list, {}};
        Schedule(std::move(items),
                 [this, &list, capacity](int32_t itemsId) { WriteArray(list, itemsId, capacity); });
        out_.Primitive(PrimitiveType::Int32, static_cast<uint32_t>(size));
        out_.Primitive(PrimitiveType::Int32, static_cast<uint32_t>(size));  // one change per added item
    }

    // The items, then `length - items.size()` empty slots.
    template <class E>
    void WriteArray(const std::vector<E>& items, int32_t id, size_t length) {
        constexpr Shape s = ShapeOf<E>();
        const int32_t n = CheckedLength(length);
        if constexpr (s == Shape::Primitive) {
            out_.ArraySinglePrimitive(id, n, PrimitiveOf<E>());
        } else if constexpr (s == Shape::String || s == Shape::OptionalString) {
            out_.ArraySingleString(id, n);
        } else {
            out_.BinaryArray(id, n, ElementTypeInfo<E>(Libraries()));
        }
        for (const E& item : items)
            WriteValue(item, true);
        for (size_t i = items.size(); i < length; ++i) {
            if constexpr (s == Shape::Primitive) {
                WritePrimitive(E{});
            } else if constexpr (s == Shape::Struct || s == Shape::Surrogate) {
                WriteZeroStruct<RecordOf<E>>(out_.NextStructId());
            } else {
                out_.NullItem();
            }
        }
        out_.FlushNulls();
    }

    static int32_t CheckedLength(size_t n) {
        if (n > 0x7fffffff) throw NrbfError("a list is too long for the binary format");
        return static_cast<int32_t>(n);
    }

    StreamWriter out_;
    std::string library_;
    std::deque<std::function<void()>> pending_;
    std::map<std::string, int32_t, std::less<>> libraryIds_;
    std::vector<std::shared_ptr<void>> surrogates_;
};

// The bytes of `record` as one stream.
template <RecordClass T>
std::string Serialize(const T& record, std::string_view library) {
    return NrbfRecordWriter(library).Write(record);
}

}  // namespace engine::nrbf
