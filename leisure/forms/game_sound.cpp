#include "leisure/forms/game_sound.h"

#include "leisure/forms/game_context.h"
#include "shell/common/sound/sound_files.h"
#include "shell/common/sound/sound_queue.h"

namespace qm {

void playGameSound(const GameContext& context, const QString& name)
{
    if (context.sounds)
        context.sounds->start({sound_files::gameSound(context.paths, name)});
}

} // namespace qm
