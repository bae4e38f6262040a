#pragma once
// GetOpenFileNameW and GetSaveFileNameW, bound the first time a dialog opens. Linking them
// would load the dialogs' library, and the printing libraries it brings in, at every start:
// about 20 ms of the wait for the window under Wine, for dialogs most runs never open.
#include <windows.h>
#include <commdlg.h>

namespace sorane {

// As the system's functions; FALSE (as for a cancelled dialog) when the library cannot be
// loaded, so the command ends as a cancel would.
BOOL WINAPI ShowOpenFileDialog(LPOPENFILENAMEW record);
BOOL WINAPI ShowSaveFileDialog(LPOPENFILENAMEW record);

}  // namespace sorane
