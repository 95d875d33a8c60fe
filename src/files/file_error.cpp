#include "file_error.h"

#include <cerrno>

namespace honegumi::files {

std::string fileReason(int code) {
    const char* why = nullptr;
    switch (code) {
    case ENOENT:
        why = "ファイルが見つかりません";
        break;
    case ENOTDIR:
        why = "途中のフォルダーが見つかりません";
        break;
    case EISDIR:
        why = "ファイルではなくフォルダーです";
        break;
    case EFBIG:
        why = "ファイルが大きすぎます";
        break;
    case ENOSPC:
        why = "ディスクの空きがありません";
        break;
#ifdef EDQUOT
    case EDQUOT:
        why = "ディスクの使用量の上限を超えました";
        break;
#endif
    case ENAMETOOLONG:
        why = "ファイル名が長すぎます";
        break;
    case EACCES:
    case EPERM:
        why = "アクセスが拒否されました";
        break;
    case EROFS:
        why = "読み取り専用のファイルシステムです";
        break;
    case ELOOP:
        why = "シンボリックリンクが循環しているか多すぎます";
        break;
    case EEXIST:
        why = "同じ名前のファイルがあります";
        break;
    case EXDEV:
        why = "別のファイルシステムへは置き換えられません";
        break;
    case EMFILE:
    case ENFILE:
        why = "開いているファイルが多すぎます";
        break;
    case EIO:
        why = "読み書きに失敗しました";
        break;
    case EPIPE:
        why = "出力先が閉じられました";
        break;
    default:
        break;
    }
    const std::string number = "I/O エラー " + std::to_string(code);
    return why ? std::string(why) + " (" + number + ")" : number;
}

std::string commandReason(const CommandError& e) {
    const auto* f = dynamic_cast<const FileError*>(&e);
    if (!f) return e.what();
    if (!f->reason().empty()) return f->reason();
    std::string r = fileReason(f->code());
    if (!f->detail().empty()) r += ": " + f->detail();
    return r;
}

}  // namespace honegumi::files
