#include "core/file_names.h"

const char setup_file_name[] = "SETUP.QVS";
const char quorvane_contestant_file[] = "ENTRY";
const char qv_key_file[] = "RESULT.QVR";
const char score_file[] = "SCORE.TXT";
const char perm_score_file[] = "OUTCOMES.TXT";
const char perm_rslt_file[] = "POC_TMP.TXT";
const char all_file_list[] = "FILES.LST";
const char nme_file_list[] = "NME_FLS.LST";
const char result_name_token[] = "*** RESULT KEY ***";
