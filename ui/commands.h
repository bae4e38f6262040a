#pragma once
// The one vocabulary of commands that the menus, the key dispatcher, the hot-key poll and
// the buttons all produce. Each names the handler that runs it.
namespace sorane {

enum class Command {
  // main menu (mnuMenu)
  Play,       // mnuPlay_Click      "再生(&P)"
  Stop,       // mnuStop_Click      "停止(&S)"
  Prev,       // mnuPrev_Click      "前トラック(&B)"
  Next,       // mnuNext_Click      "次トラック(&N)"
  Eject,      // mnuEject_Click     "取り出し(&E)"
  Random,     // mnuRandom_Click    "ランダム再生(&R)"
  Repeat,     // mnuRepeat_Click    "一曲リピート(&K)"
  Tema,       // mnuTema_Click      "常に手前に表示(&A)"
  View,       // mnuView_Click      "再表示(&F)"
  Min,        // mnuMin_Click       "最小化(&D)"
  Exit,       // mnuExit_Click      "終了(&Q)"
  // list menu (mnuMenu2)
  AddList,    // mnuAddList_Click   "曲の追加(&A)"
  Delate,     // mnuDelate_Click    "曲の削除(&D)"
  AllDelate,  // mnuAllDelate_Click "全て削除(&Q)"
  Open,       // mnuOpen_Click      "リスト読み込み(&O)"
  Save,       // mnuSave_Click      "リスト書き込み(&S)"
  // buttons of the main window the hot-key poll calls directly
  PlayButton, // Command1_Click
  NextButton, // Command4_Click
  PrevButton, // Command3_Click
  StopButton, // Command2_Click
};

}  // namespace sorane
