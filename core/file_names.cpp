/*
 * Holds the fixed names of a pool's files and tests a path or a first name against them.
 */
#include "core/file_names.h"

#include <strings.h>

#include <cstring>

#include "core/entry_names.h"
#include "sys/directory.h"

const char setup_file_name[] = "SETUP.QVS";
const char quorvane_contestant_file[] = "ENTRY";
const char qv_key_file[] = "RESULT.QVR";
const char score_file[] = "SCORE.TXT";
const char perm_score_file[] = "OUTCOMES.TXT";
const char perm_rslt_file[] = "POC_TMP.TXT";
const char all_file_list[] = "FILES.LST";
const char nme_file_list[] = "NME_FLS.LST";
const char result_name_token[] = "*** RESULT KEY ***";
const char chances_file[] = "CHANCES.TXT";
const char lock_file_name[] = "LOCK.TXT";
const char pool_settings_file_name[] = "POOL.QVS";

bool is_pool_file_name(const char* path) {
  if (!path) return false;
  // The folder is dropped before the comparison: "pool/score.txt" is tested as "score.txt" and
  // matches SCORE.TXT.
  const char* slash = std::strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;
  // The entry search's pattern without its folder.
  if (wildcard_match(kEntrySearchPattern + 2, name)) return true;
  // A new file name defined above must be added here too, or it will not count as a pool file. The
  // "ENTRY" prefix and the key marker are absent because neither is a whole file name.
  for (const char* own :
       {qv_key_file, setup_file_name, score_file, perm_score_file, perm_rslt_file, all_file_list,
        nme_file_list, chances_file, pool_settings_file_name, lock_file_name})
    if (strcasecmp(name, own) == 0) return true;
  return false;
}

bool is_key_name(const char* first_name) {
  // Unlike the file names, the marker must match in letter case too; null is no key.
  return first_name && std::strcmp(first_name, result_name_token) == 0;
}
