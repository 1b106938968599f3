#include "wire/ListenerInfo.h"

#include <initializer_list>

#include "hol/base/config/ConfigManager.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"
#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace
{

const char* const kDefaultListenAddress = "::";

// Puts `fallback` into `value` unless it is exactly one of `accepted`.
void keepAccepted(CStringUtf8& value, std::initializer_list<const char*> accepted, const char* fallback)
{
    for (const char* candidate : accepted)
        if (value == candidate)
            return;
    value = CStringUtf8(fallback);
}

// The attribute's text when the element has it, `fallback` otherwise.
CStringUtf8 optionalText(const hol::base::xml::CXmlElem& element, const char* name,
                         const CStringUtf8& fallback)
{
    const CStringUtf8 key(name);
    return element.hasAttribute(key) ? element.attribute(key).value() : fallback;
}

// A file path attribute and the whole file it names; both emptied when the
// element has none of the names (the first one present wins).
void loadFileAttribute(const hol::base::xml::CXmlElem& element, std::initializer_list<const char*> names,
                       CStringUtf8& path, CStringUtf8& data)
{
    for (const char* name : names)
    {
        const CStringUtf8 key(name);
        if (element.hasAttribute(key))
        {
            path = element.attribute(key).value();
            data = hol::base::system::loadFileToString(path);
            return;
        }
    }
    path.clear();
    data.clear();
}

} // namespace

void CListenerInfo::read(CInStream& stream)
{
    wire::readFields(*this, stream);
    normalize();
}

void CListenerInfo::normalize()
{
    keepAccepted(socket, {"Simple", "SSL"}, "Simple");
    keepAccepted(protocol, {"Binary", "XML", "JSON"}, "Binary");
    keepAccepted(sslVersion, {"TLSv1", "TLSv1_2", "SSLv23"}, "TLSv1");
    keepAccepted(frameType, {"", "ws"}, "");
}

void CListenerInfo::configure(const hol::base::xml::CXmlElem element)
{
    channel = optionalText(element, "channel", CStringUtf8());
    address = optionalText(element, "address", CStringUtf8());
    port = element.attribute(CStringUtf8("port")).toUInt();
    listenAddress = optionalText(element, "listen-address", CStringUtf8(kDefaultListenAddress));
    listenPort = element.hasAttribute(CStringUtf8("listen-port"))
                     ? element.attribute(CStringUtf8("listen-port")).toUInt()
                     : port;
    socket = element.attribute(CStringUtf8("socket-type")).value();
    protocol = element.attribute(CStringUtf8("protocol-type")).value();
    sslVersion = optionalText(element, "ssl-version", CStringUtf8("TLSv1"));
    frameType = optionalText(element, "frame-type", CStringUtf8());
    loadFileAttribute(element, {"pem-file", "cert-file"}, certFile, certData);
    loadFileAttribute(element, {"ca-file"}, caFile, caData);
    normalize();
}

void CListenerInfo::setDefaults()
{
    *this = CListenerInfo();
}

void CListenerInfo::save(hol::base::xml::CXmlWriter& writer)
{
    // The certificate and CA texts are never written: configure() loads
    // them again from the saved paths.
    if (!channel.isEmpty())
        writer.writeAttribute(CStringUtf8("channel"), channel);
    if (!address.isEmpty())
        writer.writeAttribute(CStringUtf8("address"), address);
    writer.writeAttribute(CStringUtf8("port"), CStringUtf8::fromUInt32(port, 10));
    if (listenAddress != kDefaultListenAddress)
        writer.writeAttribute(CStringUtf8("listen-address"), listenAddress);
    if (listenPort != port)
        writer.writeAttribute(CStringUtf8("listen-port"), CStringUtf8::fromUInt32(listenPort, 10));
    writer.writeAttribute(CStringUtf8("socket-type"), socket);
    writer.writeAttribute(CStringUtf8("protocol-type"), protocol);
    if (!frameType.isEmpty())
        writer.writeAttribute(CStringUtf8("frame-type"), frameType);
    if (sslVersion != "TLSv1")
        writer.writeAttribute(CStringUtf8("ssl-version"), sslVersion);
    if (!certFile.isEmpty())
        writer.writeAttribute(CStringUtf8("cert-file"), certFile);
    if (!caFile.isEmpty())
        writer.writeAttribute(CStringUtf8("ca-file"), caFile);
}

hol::base::CStringUtf8 CListenerInfo::toString(uint32_t) const
{
    // The kinds print before the address, unlike the wire order; the
    // certificate and CA texts only as set or not. No closing literal.
    wire::CRecordText t;
    t.text("CListenerInfo( channel=", channel)
        .text(", socket=", socket)
        .text(", protocol=", protocol)
        .text(", ssl-version=", sslVersion)
        .text(", frame-type=", frameType)
        .text(", address=", address)
        .num(", port=", port)
        .text(", listen-address=", listenAddress)
        .num(", listen-port=", listenPort)(", cert-data=")(certData.isEmpty() ? "No " : "Yes")(", ca-data=")(
            caData.isEmpty() ? "No " : "Yes");
    return t.take();
}

} // namespace Zavez
