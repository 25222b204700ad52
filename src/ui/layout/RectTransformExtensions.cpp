/*
 * Turns edge insets into a rectangle's minimum and maximum offsets, where insets count inwards
 * from each edge.
 */
#include "ui/layout/RectTransformExtensions.h"

#include "platform/ui/RectTransform.h"

void RectTransformExtensions::SetLeft(engine::RectTransform& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}

void RectTransformExtensions::SetRight(engine::RectTransform& rect, float right) {
    // The maximum offset points outwards, hence the sign flip: a right inset of 20 becomes -20.
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}

void RectTransformExtensions::SetTop(engine::RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}

void RectTransformExtensions::SetBottom(engine::RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}
