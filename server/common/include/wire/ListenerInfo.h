#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "hol/base/config/Configurable.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One network endpoint of a server: channel, the address peers connect to,
// the address the server listens on, socket, protocol and frame kinds, and
// the certificate and CA texts. A wire record and, from one XML element, a
// configurable object.
//
// The certificate and CA texts can hold key material: the text form shows
// only whether they are set, save() never writes them (it writes the file
// paths they were loaded from), and the client never takes TLS settings
// from a record received on the wire.
class CListenerInfo : public wire::CFieldRecord<CListenerInfo>, public hol::base::config::IConfigurable
{
public:
    hol::base::CStringUtf8 channel;
    hol::base::CStringUtf8 address; // peers connect here
    unsigned int port = 0;
    hol::base::CStringUtf8 listenAddress; // the server listens here
    unsigned int listenPort = 0;
    hol::base::CStringUtf8 socket = hol::base::CStringUtf8("Simple");    // "Simple" or "SSL"
    hol::base::CStringUtf8 protocol = hol::base::CStringUtf8("Binary");  // "Binary", "XML" or "JSON"
    hol::base::CStringUtf8 sslVersion = hol::base::CStringUtf8("TLSv1"); // "TLSv1", "TLSv1_2" or "SSLv23"
    hol::base::CStringUtf8 frameType;                                    // "" or "ws"
    hol::base::CStringUtf8 certData;                                     // the whole certificate file
    hol::base::CStringUtf8 caData; // the whole certificate-authority file
    // Configuration only: not on the wire, kept by read().
    hol::base::CStringUtf8 certFile;
    hol::base::CStringUtf8 caFile;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.channel, wire::text);
        sink(self.address, wire::text);
        sink(self.port, wire::u32);
        sink(self.listenAddress, wire::text);
        sink(self.listenPort, wire::u32);
        sink(self.socket, wire::text);
        sink(self.protocol, wire::text);
        sink(self.sslVersion, wire::text);
        sink(self.frameType, wire::text);
        sink(self.certData, wire::text);
        sink(self.caData, wire::text);
    }

    // Reads the wire members, then puts every kind back to one it knows.
    void read(CInStream& stream) override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    // Replaces a kind text that is not one of its accepted values by that
    // kind's default; never touches the other members.
    void normalize();

    // From the attributes of one element. Not transactional: after a throw
    // the members set so far keep their new values.
    void configure(const hol::base::xml::CXmlElem element) override;
    void setDefaults() override;
    // Attributes into the start tag the caller has opened.
    void save(hol::base::xml::CXmlWriter& writer) override;
};

} // namespace Zavez
