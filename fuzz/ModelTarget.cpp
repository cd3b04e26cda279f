// The 3DS reader, on a file as a dropped model arrives.

#include "BoardProcess.h"
#include "FuzzTarget.h"

#include "elements/players/C3dsReader.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

bool fuzzOne(const QByteArray& input)
{
    C3dsReader reader;
    const bool whole = reader.load(scratchFileWith(input, "model.3ds"));
    // The view scales the model by its extent: a damaged file must not make that meaningless.
    if (!reader.meshes().empty() && !(std::isfinite(reader.extent()) && reader.extent() >= 0)) {
        std::fprintf(stderr, "extent %g\n", double(reader.extent()));
        std::abort();
    }
    return whole;
}
