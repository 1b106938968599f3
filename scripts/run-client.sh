#!/usr/bin/env bash
# Builds and starts the client application.
set -euo pipefail
echo "The client application does not run yet: only its base libraries exist so far." >&2
echo "Run scripts/test.sh to build them and run their tests." >&2
exit 1
