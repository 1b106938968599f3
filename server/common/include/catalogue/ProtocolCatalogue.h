#pragma once

#include "catalogue/CatalogueTable.h"
#include "serializer/MessageRegistry.h"

namespace Zavez
{

// Registers every message type of the game-server protocol, in the
// catalogue's order (so that a later type takes over a name already used).
// Throws what CMessageRegistry::registerType throws.
void registerProtocolCatalogue(CMessageRegistry& registry);

// The process-wide registry with the whole protocol catalogue, built on the
// first call. Call it once at start-up, before any other thread runs; the
// registry is only read afterwards (the message id counter has its own lock).
CMessageRegistry& messageRegistry();

namespace catalogue
{

// A new descriptor for the row (the caller owns it).
CFieldDescriptor* createFieldDescriptor(const SFieldRow& row);
// A new message type for the row with all its descriptors (the caller owns
// it).
CMessageType* createMessageType(const STypeRow& row);

} // namespace catalogue

} // namespace Zavez
