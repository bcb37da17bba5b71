#include "src/items/weapons/bullets/CandyBulletView.h"

#include "platform/render/SpriteRenderer.h"

namespace Game::Bullets
{

void CandyBulletView::OnEnable()
{
    if (sprite == nullptr)
        return;
    // Unsigned, so a very long run wraps around the list instead of overflowing.
    sprite->SetColor(Colors[CandyBulletCount % Colors.size()]);
    ++CandyBulletCount;
}

}  // namespace Game::Bullets
