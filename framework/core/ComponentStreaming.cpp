/*
 * Reads or writes a whole root component through a reader or writer that lives for just that call.
 */
#include "framework/core/Component.h"
#include "framework/core/Reader.h"
#include "framework/core/Stream.h"
#include "framework/core/Writer.h"

TComponent* TStream::ReadComponent(TComponent* instance) {
    TReader reader(*this);
    return reader.ReadRootComponent(instance);
}

void TStream::WriteComponent(TComponent* instance) {
    TWriter writer(*this);
    writer.WriteRootComponent(instance);
}
