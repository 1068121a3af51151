// The record dialog a request of the main window asks for, made and handed its values.
#pragma once
#include <memory>

#include "editor/dialogs/dialog_runner.h"
#include "editor/dialogs/file_chooser.h"
#include "editor/dialogs/prompt.h"
#include "editor/dialogs/record_dialog.h"

// Null for a request without a kind.
std::unique_ptr<CRecordDialog> MakeRecordDialog(const RecordDialogRequest& request, IPrompt& prompt,
                                                IFileChooser& files);
