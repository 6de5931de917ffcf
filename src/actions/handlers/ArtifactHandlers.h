/*
 * Declares the artifact requests, which carry plain values and are handled by static functions, so
 * no object outlives a call.
 */
#pragma once

#include "core/BigNumber.h"

// Buying, levelling and smelting artifacts.

struct ActionArtifactUnlock {
    static bool TakeAction();
};

struct ActionArtifactUpgrade {
    struct MessageData {
        int artifactId;
        // Fractions are cut off, and the count is lowered to the artifact's cap.
        BigNumber addLevel;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionArtifactRecover {
    struct MessageData {
        int artifactId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionArtifactReOpen {
    struct MessageData {
        int artifactId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionArtifactChangeAddLv {
    struct MessageData {
        // Just copied into the answer, since the step applies to all artifacts.
        int artifactId;
    };
    static bool TakeAction(const MessageData& request);
};
