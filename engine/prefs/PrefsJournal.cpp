/*
 * Keeps groups of preference writes in a file beside the store, so that those the store had not
 * saved when the process died can be read back. read decodes what an earlier run left, using
 * neither the descriptor nor the lock. For writing, lock comes first, then start, then append or
 * restartWith; without an open descriptor these calls do nothing. Starting over writes from offset
 * 0 under the next epoch and leaves old bytes behind the new end, where checksums made with the
 * earlier epoch no longer match. A failed write gives the journal up, and the calls after it do
 * nothing.
 */
#include "engine/prefs/PrefsJournal.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace engine {
namespace {

constexpr char kMagic[4] = {'Z', 'H', 'P', 'J'};
constexpr std::uint32_t kVersion = 1;
// Four bytes of magic, four of version and eight of epoch; encodeHeader and headerEpoch must agree
// with this sum.
constexpr std::int64_t kHeaderBytes = 16;
constexpr std::int64_t kFrameHeaderBytes = 12;  // the group's length and checksum

// Written to the journal for a value's type: part of its format, so never renumbered.
enum class JournalType : std::uint8_t { Int = 1, Float = 2, String = 3 };

// Lowest byte first whatever the machine: 0x01020304 is stored as 04 03 02 01, which
// Reader::number puts back together.
void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

void putU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

void putText(std::string& out, const std::string& text) {
    putU32(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

// FNV-1a over the epoch and the group, so that a group left over from before a restart, whose
// bytes are otherwise whole, reads as the end of the journal.
std::uint64_t checksum(std::uint64_t epoch, std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](unsigned char c) {
        h ^= c;
        h *= 1099511628211ull;
    };
    // The epoch is not stored in the frame, so the reader has to supply the one from the header.
    for (int i = 0; i < 8; ++i) mix(static_cast<unsigned char>((epoch >> (8 * i)) & 0xff));
    for (const char c : bytes) mix(static_cast<unsigned char>(c));
    return h;
}

// Reads the journal's bytes front to back; every read is checked against what is left.
class Reader final {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t left() const { return bytes_.size(); }
    // Takes up to eight bytes. When too few are left it consumes nothing.
    std::optional<std::uint64_t> number(int size) {
        if (bytes_.size() < static_cast<std::size_t>(size)) return std::nullopt;
        std::uint64_t v = 0;
        // Through unsigned char first: a byte of 0xff in a signed char would widen to -1 and set
        // the higher bits as well.
        for (int i = 0; i < size; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[i])) << (8 * i);
        bytes_.remove_prefix(static_cast<std::size_t>(size));
        return v;
    }
    // The result points into the journal's bytes, which must outlive it; text() copies instead.
    std::optional<std::string_view> take(std::uint64_t size) {
        if (bytes_.size() < size) return std::nullopt;
        const std::string_view out = bytes_.substr(0, size);
        bytes_.remove_prefix(size);
        return out;
    }
    std::optional<std::string> text() {
        const auto size = number(4);
        const auto chars = size ? take(*size) : std::nullopt;
        return chars ? std::optional(std::string(*chars)) : std::nullopt;
    }

private:
    std::string_view bytes_;
};

std::optional<PrefsValue> decodeValue(Reader& in) {
    const auto type = in.number(1);
    if (!type) return std::nullopt;
    switch (static_cast<JournalType>(*type)) {
    case JournalType::Int:
        // By way of the unsigned type the sign survives: -1 is stored as ff ff ff ff and comes
        // back as -1.
        if (const auto v = in.number(4)) return static_cast<int>(static_cast<std::uint32_t>(*v));
        return std::nullopt;
    case JournalType::Float:
        if (const auto v = in.number(4)) return std::bit_cast<float>(static_cast<std::uint32_t>(*v));
        return std::nullopt;
    case JournalType::String:
        if (auto text = in.text()) return PrefsValue(std::move(*text));
        return std::nullopt;
    }
    // A type byte outside the enum ends up here and fails the whole group.
    return std::nullopt;
}

// All or nothing: one unreadable write refuses the group, so a transaction is not replayed in
// part.
std::optional<PrefsGroup> decodeGroup(std::string_view bytes) {
    Reader in(bytes);
    const auto count = in.number(4);
    // Each write takes at least five bytes, so a count beyond that is damage, not a size to reserve.
    if (!count || *count > in.left() / 5) return std::nullopt;
    PrefsGroup group;
    group.reserve(*count);
    for (std::uint64_t i = 0; i < *count; ++i) {
        PrefsWrite write;
        const auto kind = in.number(1);
        auto key = in.text();
        if (!kind || !key) return std::nullopt;
        write.kind = static_cast<PrefsWrite::Kind>(*kind);
        write.key = std::move(*key);
        if (write.kind == PrefsWrite::Kind::Put) {
            auto value = decodeValue(in);
            if (!value) return std::nullopt;
            write.value = std::move(*value);
        } else if (write.kind != PrefsWrite::Kind::Erase && write.kind != PrefsWrite::Kind::EraseAll) {
            return std::nullopt;
        }
        group.push_back(std::move(write));
    }
    // Bytes left over mean that the count and the contents disagree, so the group is refused.
    if (in.left() != 0) return std::nullopt;
    return group;
}

// Consumes the header, leaving the reader at the first frame. A missing version compares unequal
// to kVersion, so a short header fails like a wrong one.
std::optional<std::uint64_t> headerEpoch(Reader& in) {
    const auto magic = in.take(sizeof kMagic);
    const auto version = in.number(4);
    const auto epoch = in.number(8);
    if (!magic || std::memcmp(magic->data(), kMagic, sizeof kMagic) != 0 || version != kVersion || !epoch) {
        return std::nullopt;
    }
    return epoch;
}

// A missing file gives an empty string, which read takes as no unsaved groups.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

PrefsJournal::~PrefsJournal() {
    if (fd_ >= 0) ::close(fd_);
}

std::string PrefsJournal::pathFor(const std::string& storePath) { return storePath + "-pending"; }

std::vector<PrefsGroup> PrefsJournal::read(const std::string& storePath) {
    const std::string path = pathFor(storePath);
    const std::string bytes = fileBytes(path);
    std::vector<PrefsGroup> groups;
    if (bytes.empty()) return groups;
    Reader in(bytes);
    const auto epoch = headerEpoch(in);
    if (!epoch) {
        Log::warning("Prefs: ignoring ", path, ": it is not a journal of unsaved writes");
        return groups;
    }
    // Frames lie end to end, so the first bad one ends the walk: nothing behind it can be located
    // reliably. A frame cut off by a crash stops it in the same way as one from an older epoch.
    while (in.left() > 0) {
        const auto size = in.number(4);
        const auto sum = in.number(8);
        const auto body = size && sum ? in.take(*size) : std::nullopt;
        // The end of what was written since the journal last started over: the rest is older.
        if (!body || checksum(*epoch, *body) != *sum) break;
        // The checksum matched, so these are the bytes that were written; what fails here is their
        // meaning, such as an unknown kind.
        auto group = decodeGroup(*body);
        if (!group) {
            Log::warning("Prefs: the journal ", path, " holds a group of writes it cannot read; keeping the ",
                         groups.size(), " before it");
            break;
        }
        groups.push_back(std::move(*group));
    }
    return groups;
}

bool PrefsJournal::lock(const std::string& storePath) {
    path_ = pathFor(storePath);
    // Opened without O_TRUNC, so groups from the last run stay until start replaces them.
    // O_CLOEXEC keeps a program started from this process from inheriting the descriptor, and the
    // lock with it.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::warning("Prefs: cannot open ", path_, " (", std::strerror(errno),
                     "); writes are saved, but a crash can lose the last ones");
        return false;
    }
    // The lock belongs to the open file and goes when the descriptor is closed, also when the
    // process dies, so a crash leaves no stale lock.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        Log::warning("Prefs: another copy of the game is using ", path_,
                     "; writes are saved, but a crash can lose the last ones");
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    return true;
}

// Begins this run's journal with the groups in kept, the only earlier ones that can still be read
// afterwards. It follows the epoch found on disk: after 7 the new header says 8, and the kept
// groups are summed with 8. A file just created has no header, so its first epoch is 1.
void PrefsJournal::start(const std::vector<PrefsGroup>& kept) {
    if (fd_ < 0) return;
    char header[kHeaderBytes] = {};
    const bool read = ::pread(fd_, header, sizeof header, 0) == kHeaderBytes;
    Reader in(std::string_view(header, sizeof header));
    const auto epoch = read ? headerEpoch(in) : std::nullopt;
    // With no epoch to follow, groups of any epoch may lie behind the header: none may stay.
    if (!epoch && ::ftruncate(fd_, 0) != 0) {
        Log::error("Prefs: cannot empty ", path_, ": ", std::strerror(errno));
        close(false);
        return;
    }
    epoch_ = epoch.value_or(0);
    encodeHeader();
    for (const PrefsGroup& group : kept) encode(group);
    write(0);
}

void PrefsJournal::append(const PrefsGroup& group) {
    if (fd_ < 0) return;
    buffer_.clear();
    encode(group);
    write(end_);
}

// Earlier groups can't be read back after this, so they must be in the store by now. If the file
// held 500 bytes and the new contents take 60, the other 440 stay, but reading stops at byte 60.
void PrefsJournal::restartWith(const PrefsGroup& group) {
    if (fd_ < 0) return;
    encodeHeader();
    encode(group);
    write(0);
}

// A finished pwrite survives the death of the process, but until this call a power cut can still
// lose it.
void PrefsJournal::sync() {
    if (fd_ >= 0) ::fdatasync(fd_);
}

void PrefsJournal::close(bool allSaved) {
    if (fd_ < 0) return;
    // A journal with nothing beyond its header has nothing to replay. The name is removed before
    // the descriptor is closed, while the lock is still held; afterwards it could be a journal
    // that another copy has just locked.
    if (allSaved || end_ <= kHeaderBytes) ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

// Must come before encode: it empties the buffer and moves on the epoch that the groups' checksums
// use.
void PrefsJournal::encodeHeader() {
    buffer_.clear();
    buffer_.append(kMagic, sizeof kMagic);
    putU32(buffer_, kVersion);
    putU64(buffer_, ++epoch_);
}

// Appends one frame, leaving room for its length and checksum until the body is known. One Put of
// an int under "gold" has a body of 4 + 1 + (4 + 4) + 1 + 4 = 18 bytes and a frame of 30.
void PrefsJournal::encode(const PrefsGroup& group) {
    const std::size_t frame = buffer_.size();
    buffer_.append(static_cast<std::size_t>(kFrameHeaderBytes), '\0');
    putU32(buffer_, static_cast<std::uint32_t>(group.size()));
    for (const PrefsWrite& write : group) {
        // The enum's own numbers go into the file, so they are part of its format too. A key
        // follows for EraseAll as well, because decodeGroup reads one before it looks at the kind.
        buffer_ += static_cast<char>(write.kind);
        putText(buffer_, write.key);
        if (write.kind != PrefsWrite::Kind::Put) continue;
        if (const int* i = std::get_if<int>(&write.value)) {
            buffer_ += static_cast<char>(JournalType::Int);
            putU32(buffer_, static_cast<std::uint32_t>(*i));
        } else if (const float* f = std::get_if<float>(&write.value)) {
            buffer_ += static_cast<char>(JournalType::Float);
            putU32(buffer_, std::bit_cast<std::uint32_t>(*f));
        } else {
            buffer_ += static_cast<char>(JournalType::String);
            putText(buffer_, std::get<std::string>(write.value));
        }
    }
    // A view into buffer_, so nothing may be appended there while it is in use; the head is built
    // in a string of its own and then replaces exactly as many bytes.
    const std::string_view body = std::string_view(buffer_).substr(frame + kFrameHeaderBytes);
    std::string head;
    putU32(head, static_cast<std::uint32_t>(body.size()));
    putU64(head, checksum(epoch_, body));
    buffer_.replace(frame, head.size(), head);
}

// Callers have checked the descriptor. end_ moves only after a complete write, so the next append
// starts right behind the last whole group.
void PrefsJournal::write(std::int64_t at) {
    const auto written = ::pwrite(fd_, buffer_.data(), buffer_.size(), at);
    if (written == static_cast<ssize_t>(buffer_.size())) {
        end_ = at + static_cast<std::int64_t>(buffer_.size());
        return;
    }
    // What it holds can no longer be told from what it lost: a replay of its older groups over
    // the newer writes the store goes on saving would undo them. So it goes.
    Log::error("Prefs: cannot write ", path_, " (", written < 0 ? std::strerror(errno) : "the disk is full",
               "); writes are saved, but a crash can lose the last ones");
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

} // namespace engine
