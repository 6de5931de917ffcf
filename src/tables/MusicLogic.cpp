/*
 * Turns a sound's meaning into a resource path through its TableMusic row, then hands the path to
 * the music or the sound player. Volumes go straight to AudioMgr.
 */
#include "tables/MusicLogic.h"

#include "core/AudioMgr.h"
#include "tables/AppTables.h"
#include "tables/DataCache.h"

namespace {

// Rows are matched by the enumerator's spelling, so a renamed entry no longer finds its row. Null
// means no row.
const TableMusic* RowOf(MusicType type) {
    return DataCache::GetTableData<TableMusic>(
        [name = engine::EnumName(type)](const TableMusic& row) { return row.MusicType == name; });
}

}  // namespace

void MusicLogic::PlayMusicBgm(MusicType type) {
    if (const TableMusic* row = RowOf(type)) BGMControllor::Play(row->ResPath);
}

void MusicLogic::PlayMusicBountd(MusicType type) {
    if (const TableMusic* row = RowOf(type)) AudioMgr::I().PlaySound(row->ResPath);
}

void MusicLogic::SetDefaultVolume(float musicVolume, float soundVolume) {
    ChangeVolume(musicVolume, true);
    ChangeVolume(soundVolume, false);
}

void MusicLogic::ChangeVolume(float volume, bool isMusic) {
    isMusic ? AudioMgr::I().SetBgmVolume(volume) : AudioMgr::I().SetSoundVolume(volume);
}
