#pragma once

// The encode and decode loops that compare our messages with libprotobuf's:
// each benchmark body hands its message or bytes to one of these.

#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "serializer/InStream.h"
#include "serializer/Message.h"
#include "serializer/MessageRegistry.h"
#include "serializer/OutStream.h"
#include "support/BenchSupport.h"

namespace bench
{

// The bytes of one message at a protocol version.
inline std::vector<char> encodeOurs(const Zavez::CMessage& message, uint32_t version)
{
    std::vector<char> bytes(static_cast<size_t>(message.size(version)));
    Zavez::COutStream out(bytes.data(), bytes.size(), version);
    message.write(out);
    return bytes;
}

// Encode: size the message, then write it into a buffer of that size, as the
// framing layer does with its send buffer.
inline void encodeOursBench(benchmark::State& state, const Zavez::CMessage& message, uint32_t version)
{
    std::vector<char> buffer(static_cast<size_t>(message.size(version)) + 64);
    size_t written = 0;
    {
        CAllocationCounter counter(state);
        for (auto _ : state)
        {
            const uint64_t size = message.size(version);
            Zavez::COutStream out(buffer.data(), static_cast<size_t>(size), version);
            message.write(out);
            written = static_cast<size_t>(out.bytesWritten());
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    setThroughput(state, written);
}

inline void encodeProtoBench(benchmark::State& state, const google::protobuf::Message& message)
{
    std::vector<char> buffer(message.ByteSizeLong() + 64);
    size_t written = 0;
    {
        CAllocationCounter counter(state);
        for (auto _ : state)
        {
            const size_t size = message.ByteSizeLong();
            message.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(buffer.data()));
            written = size;
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    setThroughput(state, written);
}

// Decode: a new message from the bytes, as the framing layer does with a
// received frame (the message then goes its way through a queue).
inline void decodeOursBench(benchmark::State& state, Zavez::CMessageRegistry& registry,
                            const std::vector<char>& bytes, uint32_t version)
{
    {
        CAllocationCounter counter(state);
        for (auto _ : state)
        {
            Zavez::CInStream in(bytes.data(), bytes.size(), version);
            std::unique_ptr<Zavez::CMessage> message(registry.readMessage(nullptr, in));
            if (in.hasError())
                state.SkipWithError("decode failed");
            benchmark::DoNotOptimize(message.get());
        }
    }
    setThroughput(state, bytes.size());
}

// Decode into one reused message of the type, through the message's own
// read (the type id is skipped, as the registry has read it): the
// counterpart of protobuf parsing into a reused message.
inline void decodeOursReusedBench(benchmark::State& state, Zavez::CMessageRegistry& registry,
                                  const std::vector<char>& bytes, uint32_t version)
{
    Zavez::CInStream first(bytes.data(), bytes.size(), version);
    std::unique_ptr<Zavez::CMessage> message(registry.readMessage(nullptr, first));
    {
        CAllocationCounter counter(state);
        for (auto _ : state)
        {
            Zavez::CInStream in(bytes.data(), bytes.size(), version);
            char typeId[2];
            in.read(typeId, sizeof typeId);
            message->read(in);
            if (in.hasError())
                state.SkipWithError("decode failed");
            benchmark::DoNotOptimize(message.get());
        }
    }
    setThroughput(state, bytes.size());
}

template <class M> void decodeProtoBench(benchmark::State& state, const std::string& bytes)
{
    {
        CAllocationCounter counter(state);
        for (auto _ : state)
        {
            std::unique_ptr<M> message(new M());
            if (!message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
                state.SkipWithError("decode failed");
            benchmark::DoNotOptimize(message.get());
        }
    }
    setThroughput(state, bytes.size());
}

// Protobuf decoding into one reused message: its best case.
template <class M> void decodeProtoReusedBench(benchmark::State& state, const std::string& bytes)
{
    M message;
    {
        CAllocationCounter counter(state);
        for (auto _ : state)
        {
            if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
                state.SkipWithError("decode failed");
            benchmark::DoNotOptimize(&message);
        }
    }
    setThroughput(state, bytes.size());
}

} // namespace bench
