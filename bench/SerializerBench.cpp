// Encode and decode of protocol messages: our serializer against libprotobuf
// with an equivalent schema and the same data. Two messages: "Result" (the
// commonest answer) and a message carrying 1,000 records of 40 mixed fields.
// Reports messages and bytes per second, allocations per message, and at the
// end our speed as a ratio to protobuf's (above 1.0: we are faster).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "serializer/FieldDescriptor.h"
#include "serializer/MessageRegistry.h"
#include "serializer_bench.pb.h"
#include "support/CodecBench.h"

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez;

constexpr uint32_t kVersion = 235;
constexpr int32_t kResultType = 1;
constexpr int32_t kRecordListType = 2;
constexpr size_t kRecords = 1000;

// A record of 40 fields: 10 int, 6 unsigned, 8 amounts, 4 double, 6 texts,
// 4 flags and 2 small codes sent as a byte.
class CBenchRecord : public ISerializable
{
public:
    int i[10] = {};
    unsigned int u[6] = {};
    long long a[8] = {};
    double d[4] = {};
    CStringUtf8 s[6];
    bool b[4] = {};
    int c[2] = {};

    void write(COutStream& stream) const override
    {
        for (int v : i)
            CSerializer<int>::write(stream, v);
        for (unsigned int v : u)
            CSerializer<unsigned int>::write(stream, v);
        for (long long v : a)
            CSerializer<long long>::write(stream, v);
        for (double v : d)
            CSerializer<double>::write(stream, v);
        for (const CStringUtf8& v : s)
            CSerializer<CStringUtf8>::write(stream, v);
        for (bool v : b)
            CAsSerializer<bool, char>::write(stream, v);
        for (int v : c)
            CAsSerializer<int, char>::write(stream, v);
    }
    void read(CInStream& stream) override
    {
        for (int& v : i)
            CSerializer<int>::read(stream, v);
        for (unsigned int& v : u)
            CSerializer<unsigned int>::read(stream, v);
        for (long long& v : a)
            CSerializer<long long>::read(stream, v);
        for (double& v : d)
            CSerializer<double>::read(stream, v);
        for (CStringUtf8& v : s)
            CSerializer<CStringUtf8>::read(stream, v);
        for (bool& v : b)
            CAsSerializer<bool, char>::read(stream, v);
        for (int& v : c)
            CAsSerializer<int, char>::read(stream, v);
    }
    uint64_t size(uint32_t) const override
    {
        uint64_t total = sizeof i + sizeof u + sizeof d + 4 + 2;
        for (long long v : a)
            total += CSerializer<long long>::size(v);
        for (const CStringUtf8& v : s)
            total += CSerializer<CStringUtf8>::size(v);
        return total;
    }
    CStringUtf8 toString(uint32_t) const override { return CStringUtf8("BenchRecord"); }
};

using RecordVector = CVecHolder<CBenchRecord, CSerializer<ISerializable>>;

void registerBenchCatalogue(CMessageRegistry& registry)
{
    CFieldDescriptor* result[] = {
        new CValueFieldDescriptor<unsigned int>("srcMsgId", "", 0, false, 0),
        new CValueAsFieldDescriptor<int, char>("resultCode", "", 0, false, 0),
        new CValueFieldDescriptor<int>("resultCodeExt", "", 233, false, -1),
        new CValueFieldDescriptor<CStringUtf8>("text", "", 0, false, CStringUtf8()),
    };
    registry.registerType(new CMessageType(kResultType, "Result", 4, result));
    CFieldDescriptor* list[] = {
        new CVectorFieldDescriptor<CBenchRecord>("records", "", 0, false, "CBenchList")};
    registry.registerType(new CMessageType(kRecordListType, "RecordList", 1, list));
}

CMessageRegistry& registry()
{
    static CMessageRegistry instance(&registerBenchCatalogue);
    return instance;
}

// The same data for both sides.
struct SData
{
    std::unique_ptr<CMessage> result;
    std::unique_ptr<CMessage> records;
    zavez::bench::Result protoResult;
    zavez::bench::RecordList protoRecords;
    std::vector<char> resultBytes;
    std::vector<char> recordBytes;
    std::string protoResultBytes;
    std::string protoRecordBytes;
};

std::string text(std::mt19937_64& random, size_t length)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-";
    std::string value;
    for (size_t n = 0; n < length; ++n)
        value += letters[random() % (sizeof letters - 1)];
    return value;
}

SData& data()
{
    static SData d = []
    {
        SData built;
        built.result.reset(registry().createMessage(nullptr, kResultType));
        built.result->setMessageId(7);
        built.result->getHolder<CVHolder<unsigned int>>("srcMsgId").setValue(5);
        built.result->getHolder<CVHolder<int>>("resultCode").setValue(0);
        built.result->getHolder<CVHolder<CStringUtf8>>("text").setValue(CStringUtf8());
        built.protoResult.set_type_id(kResultType);
        built.protoResult.set_msg_id(7);
        built.protoResult.set_src_msg_id(5);
        built.protoResult.set_result_code(0);
        built.protoResult.set_result_code_ext(-1);

        built.records.reset(registry().createMessage(nullptr, kRecordListType));
        built.records->setMessageId(8);
        built.protoRecords.set_type_id(kRecordListType);
        built.protoRecords.set_msg_id(8);
        auto& records = built.records->getHolder<RecordVector>("records").elements();
        std::mt19937_64 random(42);
        for (size_t n = 0; n < kRecords; ++n)
        {
            CBenchRecord r;
            zavez::bench::Record* p = built.protoRecords.add_records();
            for (int k = 0; k < 10; ++k)
                r.i[k] = static_cast<int>(random() % 2000000) - 1000000;
            for (int k = 0; k < 6; ++k)
                r.u[k] = static_cast<unsigned>(random() % 100000);
            for (int k = 0; k < 8; ++k)
                r.a[k] = static_cast<long long>(random() % 100000000) - 1000;
            for (int k = 0; k < 4; ++k)
                r.d[k] = static_cast<double>(random() % 100000) / 100.0;
            const size_t lengths[6] = {8, 12, 6, 15, 24, 40};
            for (int k = 0; k < 6; ++k)
                r.s[k] = CStringUtf8(text(random, lengths[k]).c_str());
            for (int k = 0; k < 4; ++k)
                r.b[k] = random() % 2 == 0;
            for (int k = 0; k < 2; ++k)
                r.c[k] = static_cast<int>(random() % 100);

            p->set_i0(r.i[0]), p->set_i1(r.i[1]), p->set_i2(r.i[2]), p->set_i3(r.i[3]), p->set_i4(r.i[4]);
            p->set_i5(r.i[5]), p->set_i6(r.i[6]), p->set_i7(r.i[7]), p->set_i8(r.i[8]), p->set_i9(r.i[9]);
            p->set_u0(r.u[0]), p->set_u1(r.u[1]), p->set_u2(r.u[2]), p->set_u3(r.u[3]), p->set_u4(r.u[4]);
            p->set_u5(r.u[5]);
            p->set_a0(r.a[0]), p->set_a1(r.a[1]), p->set_a2(r.a[2]), p->set_a3(r.a[3]);
            p->set_a4(r.a[4]), p->set_a5(r.a[5]), p->set_a6(r.a[6]), p->set_a7(r.a[7]);
            p->set_d0(r.d[0]), p->set_d1(r.d[1]), p->set_d2(r.d[2]), p->set_d3(r.d[3]);
            p->set_s0(r.s[0].c_str()), p->set_s1(r.s[1].c_str()), p->set_s2(r.s[2].c_str());
            p->set_s3(r.s[3].c_str()), p->set_s4(r.s[4].c_str()), p->set_s5(r.s[5].c_str());
            p->set_b0(r.b[0]), p->set_b1(r.b[1]), p->set_b2(r.b[2]), p->set_b3(r.b[3]);
            p->set_c0(r.c[0]), p->set_c1(r.c[1]);
            records.push_back(r);
        }
        built.resultBytes = bench::encodeOurs(*built.result, kVersion);
        built.recordBytes = bench::encodeOurs(*built.records, kVersion);
        built.protoResultBytes = built.protoResult.SerializeAsString();
        built.protoRecordBytes = built.protoRecords.SerializeAsString();
        return built;
    }();
    return d;
}

void BM_Result_Encode_Ours(benchmark::State& state)
{
    bench::encodeOursBench(state, *data().result, kVersion);
}
void BM_Result_Encode_Protobuf(benchmark::State& state)
{
    bench::encodeProtoBench(state, data().protoResult);
}
void BM_Result_Decode_Ours(benchmark::State& state)
{
    bench::decodeOursBench(state, registry(), data().resultBytes, kVersion);
}
void BM_Result_Decode_Protobuf(benchmark::State& state)
{
    bench::decodeProtoBench<zavez::bench::Result>(state, data().protoResultBytes);
}
void BM_Result_DecodeReused_Ours(benchmark::State& state)
{
    bench::decodeOursReusedBench(state, registry(), data().resultBytes, kVersion);
}
void BM_Result_DecodeReused_Protobuf(benchmark::State& state)
{
    bench::decodeProtoReusedBench<zavez::bench::Result>(state, data().protoResultBytes);
}
void BM_Records_Encode_Ours(benchmark::State& state)
{
    bench::encodeOursBench(state, *data().records, kVersion);
}
void BM_Records_Encode_Protobuf(benchmark::State& state)
{
    bench::encodeProtoBench(state, data().protoRecords);
}
void BM_Records_Decode_Ours(benchmark::State& state)
{
    bench::decodeOursBench(state, registry(), data().recordBytes, kVersion);
}
void BM_Records_Decode_Protobuf(benchmark::State& state)
{
    bench::decodeProtoBench<zavez::bench::RecordList>(state, data().protoRecordBytes);
}
void BM_Records_DecodeReused_Ours(benchmark::State& state)
{
    bench::decodeOursReusedBench(state, registry(), data().recordBytes, kVersion);
}
void BM_Records_DecodeReused_Protobuf(benchmark::State& state)
{
    bench::decodeProtoReusedBench<zavez::bench::RecordList>(state, data().protoRecordBytes);
}

BENCHMARK(BM_Result_Encode_Ours);
BENCHMARK(BM_Result_Encode_Protobuf);
BENCHMARK(BM_Result_Decode_Ours);
BENCHMARK(BM_Result_Decode_Protobuf);
BENCHMARK(BM_Result_DecodeReused_Ours);
BENCHMARK(BM_Result_DecodeReused_Protobuf);
BENCHMARK(BM_Records_Encode_Ours);
BENCHMARK(BM_Records_Encode_Protobuf);
BENCHMARK(BM_Records_Decode_Ours);
BENCHMARK(BM_Records_Decode_Protobuf);
BENCHMARK(BM_Records_DecodeReused_Ours);
BENCHMARK(BM_Records_DecodeReused_Protobuf);

} // namespace

int main(int argc, char** argv)
{
    return bench::runComparison(
        argc, argv,
        []
        {
            data();
            std::printf(
                "Result: %zu bytes ours, %zu bytes protobuf; records: %zu bytes ours, %zu bytes protobuf\n",
                data().resultBytes.size(), data().protoResultBytes.size(), data().recordBytes.size(),
                data().protoRecordBytes.size());
        },
        [](const bench::CRatioReporter& r)
        {
            for (const char* name : {"Result_Encode", "Result_Decode", "Records_Encode", "Records_Decode"})
                r.printRatio(name, std::string("BM_") + name + "_Ours",
                             std::string("BM_") + name + "_Protobuf");
            std::printf("Decode into one reused message, on both sides:\n");
            for (const char* name : {"Result_DecodeReused", "Records_DecodeReused"})
                r.printRatio(name, std::string("BM_") + name + "_Ours",
                             std::string("BM_") + name + "_Protobuf");
        });
}
