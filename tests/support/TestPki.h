#pragma once

#include <string>

namespace zavez::test
{

// One generated certificate with its private key, as PEM text and files.
struct CPemPair
{
    std::string certificate;
    std::string key;
    std::string certificateFile;
    std::string keyFile;
    // Certificate followed by key in one text and one file.
    std::string combined;
    std::string combinedFile;
};

// A test PKI made at run time into a temporary folder (removed at exit):
// a CA, a server certificate for "localhost" and 127.0.0.1, a client
// certificate, a second unrelated CA with its own "localhost" certificate,
// and an expired server certificate of the first CA. Nothing is committed.
struct CTestPki
{
    std::string folder;
    CPemPair ca;
    CPemPair server;
    CPemPair client;
    CPemPair otherCa;
    CPemPair otherServer;
    CPemPair expiredServer;
    // A certificate of the first CA for another host name only.
    CPemPair wrongNameServer;
    // Two certificates and one revocation list, for the CA loader.
    std::string caBundleWithCrl;
};

// Generated once per process on first use.
const CTestPki& testPki();

} // namespace zavez::test
