#include "platform/SecretStore.h"

#include "hol/base/logging/Logger.h"

#include <libsecret/secret.h>

namespace Zavez::cc
{

namespace
{

hol::base::logging::CLogger s_log("CC.Platform");

const SecretSchema* schema()
{
    static const SecretSchema s_schema = {"com.quorvane.SolvantaZavez",
                                          SECRET_SCHEMA_NONE,
                                          {
                                              {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                              {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          },
                                          0,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr};
    return &s_schema;
}

// The failure's text is logged; the secret never is.
void logFailure(const char* what, GError* error)
{
    if (error == nullptr)
        return;
    HOL_LOG_INFO(s_log, hol::base::CStringUtf8(what) + ": " + error->message);
    g_error_free(error);
}

} // namespace

bool storeSecret(const hol::base::CStringUtf8& key, const hol::base::CStringUtf8& secret)
{
    GError* error = nullptr;
    const gboolean stored =
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Solvanta Zavez", secret.c_str(),
                                   nullptr, &error, "key", key.c_str(), nullptr);
    logFailure("The secret store cannot keep a secret", error);
    return stored != FALSE;
}

bool lookupSecret(const hol::base::CStringUtf8& key, hol::base::CStringUtf8& secret)
{
    secret = hol::base::CStringUtf8();
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "key", key.c_str(), nullptr);
    logFailure("The secret store cannot be read", error);
    if (found == nullptr)
        return false;
    try
    {
        secret = hol::base::CStringUtf8(found);
    }
    catch (...)
    {
        secret_password_free(found);
        return false;
    }
    secret_password_free(found);
    return true;
}

bool clearSecret(const hol::base::CStringUtf8& key)
{
    GError* error = nullptr;
    const gboolean cleared =
        secret_password_clear_sync(schema(), nullptr, &error, "key", key.c_str(), nullptr);
    logFailure("The secret store cannot drop a secret", error);
    return cleared != FALSE;
}

} // namespace Zavez::cc
