// Names of the pool's files, relative to the current directory, and the
// markers and mode values the entry routines share.
#pragma once

extern const char setup_file_name[];           // "SETUP.QVS"
extern const char pool_settings_file_name[];   // "POOL.QVS"
extern const char quorvane_contestant_file[];  // "ENTRY"
extern const char qv_key_file[];               // "RESULT.QVR"
extern const char score_file[];                // "SCORE.TXT"
extern const char perm_score_file[];           // "OUTCOMES.TXT"
extern const char perm_rslt_file[];            // "POC_TMP.TXT"
extern const char all_file_list[];             // "FILES.LST"
extern const char nme_file_list[];             // "NME_FLS.LST"
extern const char result_name_token[];         // "*** RESULT KEY ***"
extern const char chances_file[];              // "CHANCES.TXT"
extern const char lock_file_name[];            // "LOCK.TXT"

// True when the last part of path names one of the pool's own files, in any
// letter case: an entry file (the entry search's pattern), the key, the setup
// file, and the lists and reports that runs write. Nothing else may be
// written over one of them.
bool is_pool_file_name(const char* path);

// True when first_name is the marker a result key carries in place of a
// contestant's first name: the bracket so named is the key.
bool is_key_name(const char* first_name);

// Values of the mode arguments alg and alg_0 of OpenFile and FileSave.
constexpr int ALG_RESULT_KEY = 100;  // alg: the result key
constexpr int ALG_QUIET = 101;       // alg_0: no confirmation box
