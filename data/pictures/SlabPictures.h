#pragma once
// The pictures of the slab and materials dialogs: the slab of each type over
// or around the beam of each type, the steel deck with its dimensions, the
// warning sign of the deck panel and the shrinkage sketch.

#include <QImage>

namespace zel::pictures {

// The beam under or in the slab.
enum class SlabBeam { Steel, Composite, Gwx, KztA, KztB, Ylm };
// The slab around it.
enum class SlabKind {
    None,
    Solid,
    Planks,
    DeckPerpendicular,
    DeckInterrupted,
    DeckParallel,
    Haunch,
    PrecastUnits,
};

QImage slabPicture(SlabBeam beam, SlabKind kind);
QImage deckDimensions();
QImage warningSign();
QImage shrinkage();

}  // namespace zel::pictures
