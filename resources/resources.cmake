# The one list of what the installer carries: type, id and source file of every custom resource.
# The resource script is generated from it; dialogs, bitmaps and the manifest live in setup.rc.

set(SETUP_CONFIG_DOCUMENT "${CMAKE_CURRENT_SOURCE_DIR}/resources/config/${SETUP_PRODUCT}_brand${SETUP_BRAND}.xml")
if(NOT EXISTS "${SETUP_CONFIG_DOCUMENT}")
  message(FATAL_ERROR "No configuration document for product '${SETUP_PRODUCT}' and brand ${SETUP_BRAND}: ${SETUP_CONFIG_DOCUMENT}")
endif()

set(SETUP_PAYLOAD_DIR "${CMAKE_BINARY_DIR}/payload")
# How every payload archive is packed (bench/run.sh --scale packs its payloads the same way).
# LZMA2 in blocks of 32 MB: 7za then unpacks on every core (one stream decodes on one core only),
# and a level-5 pass of 8 MB windows packs a module some times faster than -mx=9, to the same size
# within 1 % on the benchmark's payloads.
set(SETUP_ARCHIVE_7Z_SWITCHES "-m0=lzma2:d=8m:c=32m -mx=5")
separate_arguments(archive_switches UNIX_COMMAND "${SETUP_ARCHIVE_7Z_SWITCHES}")

# Payload archives packed at build time from payload/<name>/ (7z, LZMA2). EXTRA files are added
# at the archive's root (built programs the payload needs); PLACED entries "<path in archive>=<file>"
# put a built program into a subfolder of the archive under another name.
function(setup_payload_archive name)
  cmake_parse_arguments(A "" "" "EXTRA;PLACED" ${ARGN})
  set(source "${CMAKE_CURRENT_SOURCE_DIR}/payload/${name}")
  set(archive "${SETUP_PAYLOAD_DIR}/${name}.7z")
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${source}/*")
  set(extra_commands "")
  foreach(file IN LISTS A_EXTRA)
    list(APPEND extra_commands COMMAND "${HOST_7Z}" a -t7z ${archive_switches} -bd -bso0 "${archive}" "${file}")
  endforeach()
  set(placed_files "")
  set(stage "${SETUP_PAYLOAD_DIR}/placed/${name}")
  foreach(entry IN LISTS A_PLACED)
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 inside)
    list(GET parts 1 file)
    list(APPEND placed_files "${file}")
    list(APPEND extra_commands
      COMMAND ${CMAKE_COMMAND} -E copy "${file}" "${stage}/${inside}"
      COMMAND ${CMAKE_COMMAND} -E chdir "${stage}" "${HOST_7Z}" a -t7z ${archive_switches} -bd -bso0 "${archive}" "${inside}")
  endforeach()
  add_custom_command(OUTPUT "${archive}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${SETUP_PAYLOAD_DIR}/modules"
    COMMAND ${CMAKE_COMMAND} -E rm -f "${archive}"
    COMMAND "${HOST_7Z}" a -t7z ${archive_switches} -bd -bso0 "${archive}" .
    ${extra_commands}
    WORKING_DIRECTORY "${source}"
    DEPENDS ${inputs} ${A_EXTRA} ${placed_files}
    COMMENT "Packing ${name}.7z")
  set_property(GLOBAL APPEND PROPERTY SETUP_PAYLOAD_ARCHIVES "${archive}")
endfunction()

setup_payload_archive(Language)
setup_payload_archive(OpensslCreateCert)
# The database of a repair or upgrade is merged, never overwritten (resource "ZIP" 4).
setup_payload_archive(CopyNoCover)

# Module archives, "resource id|archive name": payload/modules/<archive name>/ is packed into
# <archive name>.7z. These are test payloads (stand-in modules whose scripts register our stub
# service under the module's real service name), so that every server road runs end to end here.
set(SETUP_MODULE_PAYLOADS
  "403|Client"
  # Web service, streaming and device-access servers. Resource 244 is the one streaming server
  # archive: the Streaming Gateway (6) takes it as "StreamingGateway.7z", the Stream Media Server
  # (102) as "SMS.7z".
  "246|WebService" "244|StreamingGateway" "245|SWMS" "284|ThirdPluginServer" "241|ZDSPServer"
  # OpenAPI bundle
  "482|jre" "484|nodejs" "486|redis" "483|minio" "479|belvane" "485|OpenDataServer" "480|Document" "481|QxVideoSDK"
  # Storage access component
  "501|sac" "502|mdb"
  # Database, its upgrade tool, the core servers and the watchdog agent
  "240|PostgreSQL9.6.13" "281|DBUpgradeTool" "283|ZOR" "282|SYS" "237|ADS" "285|KPS" "238|TendAgent"
)
# Built programs a module archive carries beside the stub service: SETUP_MODULE_EXTRA_<archive name>;
# and in its subfolders: SETUP_MODULE_PLACED_<archive name> ("<path in archive>=<file>").
set(SETUP_MODULE_EXTRA_DBUpgradeTool "${SETUP_DB_UPGRADE_TOOL_EXE}")
set(SETUP_MODULE_PLACED_Client "3rdTools/QvPlayer.exe=${SETUP_PLAYER_STUB_EXE}")
set(SETUP_MODULE_RESOURCES "")
foreach(entry IN LISTS SETUP_MODULE_PAYLOADS)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 id)
  list(GET parts 1 name)
  setup_payload_archive("modules/${name}" EXTRA "${SETUP_STUB_SERVICE_EXE}" ${SETUP_MODULE_EXTRA_${name}}
    PLACED ${SETUP_MODULE_PLACED_${name}})
  list(APPEND SETUP_MODULE_RESOURCES "ZIP|${id}|${SETUP_PAYLOAD_DIR}/modules/${name}.7z")
endforeach()
get_property(SETUP_PAYLOAD_ARCHIVES GLOBAL PROPERTY SETUP_PAYLOAD_ARCHIVES)
add_custom_target(setup_payloads DEPENDS ${SETUP_PAYLOAD_ARCHIVES})
add_dependencies(setup_payloads service_config stub_service db_upgrade_tool player_stub)

# What a server or client build carries beyond the language pack: the recipes' helpers and the
# modules. The language pack has no server module and stays lean; the end-to-end tests turn a copy
# of it into another product with this kit (written to kits/server.txt, one "type|id|file" a line).
# The video player's response file (the player's installer is in the client's archive).
set(SETUP_PLAYER_RESPONSE "${CMAKE_CURRENT_SOURCE_DIR}/resources/player/setup.iss")
set(SETUP_SERVER_KIT
  "BAT|392|${CMAKE_CURRENT_SOURCE_DIR}/payload/killprocess.bat"
  # ZOR's time-server step ("res\enable_ntp.bat")
  "BAT|393|${CMAKE_CURRENT_SOURCE_DIR}/payload/res/enable_ntp.bat"
  "ZIP|399|${SETUP_PAYLOAD_DIR}/OpensslCreateCert.7z"
  "EXE|422|${SETUP_SERVICE_CONFIG_EXE}"
  "ZIP|4|${SETUP_PAYLOAD_DIR}/CopyNoCover.7z"
  "XML|423|${CMAKE_CURRENT_SOURCE_DIR}/payload/SacConfig.xml"
  "XML|388|${SETUP_PLAYER_RESPONSE}"
  "BAT|471|${CMAKE_CURRENT_SOURCE_DIR}/resources/server/Qx_CheckInfo.bat"
  "XML|472|${CMAKE_CURRENT_SOURCE_DIR}/resources/server/ServerConfig.txt"
  ${SETUP_MODULE_RESOURCES})
string(REPLACE ";" "\n" kit_text "${SETUP_SERVER_KIT}")
file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/kits/server.txt" CONTENT "${kit_text}\n")

# What every image carries whatever its product: the archiver, the language payload, the licence
# and the string tables (appended below).
set(SETUP_COMMON_RESOURCES
  "EXE|326|${SEVENZA_EXE}"
  "ZIP|405|${SETUP_PAYLOAD_DIR}/Language.7z"
  "RTF|323|${CMAKE_CURRENT_SOURCE_DIR}/resources/license/license.rtf"
)

# Skin bitmaps and the application icon, drawn at build time by tools/make-skin.py with the brand
# of a configuration document: once per brand, shared by every image of that brand.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SETUP_SKIN_BITMAPS
  # page backgrounds and banners
  395 275 424 425 272 394 271 273
  # product icon, success mark, message box pictures
  311 318 319 360
  # close buttons (pages, start page, message boxes)
  452 453 451 450 345 343 344 357 359 358
  # check boxes
  340 342 341 347 431 429 432 446 434 430 445 433 427 439
  # radio buttons
  456 466 458 348 350 349 455
  # browse buttons and the custom-view toggle
  409 411 410 493 491 492 490 489 488 487)
# setup_brand_skin(<brand> <document>): target setup_skin_brand<brand>, files in skin/brand<brand>/.
function(setup_brand_skin brand document)
  if(TARGET setup_skin_brand${brand})
    return()
  endif()
  set(dir "${CMAKE_BINARY_DIR}/skin/brand${brand}")
  set(files "${dir}/app.ico")
  foreach(id IN LISTS SETUP_SKIN_BITMAPS)
    list(APPEND files "${dir}/${id}.bmp")
  endforeach()
  add_custom_command(OUTPUT ${files}
    COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_SOURCE_DIR}/tools/make-skin.py"
            --config "${document}" --out "${dir}" --icon "${dir}/app.ico" ${SETUP_SKIN_BITMAPS}
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tools/make-skin.py" "${document}"
    COMMENT "Drawing the skin bitmaps and the icon of brand ${brand}")
  add_custom_target(setup_skin_brand${brand} DEPENDS ${files})
endfunction()
# "type|id|file" of the skin bitmaps of a brand.
function(setup_skin_resources out_var brand)
  set(entries "")
  foreach(id IN LISTS SETUP_SKIN_BITMAPS)
    list(APPEND entries "BITMAP|${id}|${CMAKE_BINARY_DIR}/skin/brand${brand}/${id}.bmp")
  endforeach()
  set(${out_var} "${entries}" PARENT_SCOPE)
endfunction()

# String tables: language id order, resource ids 19 and 20 crossed.
set(SETUP_STRING_TABLES
  "373|package_en.xml" "374|package_zh.xml" "503|package_bg.xml" "504|package_cs.xml" "505|package_da.xml"
  "506|package_de.xml" "507|package_es.xml" "508|package_fi.xml" "509|package_fr.xml" "510|package_hu.xml"
  "511|package_it.xml" "512|package_ja.xml" "513|package_ko.xml" "514|package_nl.xml" "515|package_pl.xml"
  "516|package_pt.xml" "517|package_ru.xml" "518|package_th.xml" "519|package_tr.xml" "521|package_vi.xml"
  "520|package_tzh.xml" "522|package_ar.xml" "523|package_he.xml" "524|package_uk.xml" "525|package_sv.xml")
foreach(entry IN LISTS SETUP_STRING_TABLES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 id)
  list(GET parts 1 file)
  set(path "${CMAKE_CURRENT_SOURCE_DIR}/resources/strings/${file}")
  if(EXISTS "${path}")
    list(APPEND SETUP_COMMON_RESOURCES "XML|${id}|${path}")
  endif()
endforeach()

# Writes an .rc script for a list of "type|id|file" entries; returns the script and its inputs.
function(setup_write_resource_script out_rc entries)
  set(text "// Generated from resources/resources.cmake: do not edit.\n")
  set(files "")
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 type)
    list(GET parts 1 id)
    list(GET parts 2 file)
    string(APPEND text "${id} ${type} \"${file}\"\n")
    list(APPEND files "${file}")
  endforeach()
  file(GENERATE OUTPUT "${out_rc}" CONTENT "${text}")
  set_source_files_properties("${out_rc}" PROPERTIES GENERATED TRUE OBJECT_DEPENDS "${files}")
endfunction()

set_source_files_properties("${CMAKE_CURRENT_SOURCE_DIR}/resources/setup.rc" PROPERTIES
  OBJECT_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/resources/setup.manifest;${CMAKE_CURRENT_SOURCE_DIR}/ui/resource_ids.h")

# The custom resources of the image this build folder is configured for (SETUP_PRODUCT,
# SETUP_BRAND), which some tests carry as well; its nested images are added where it is defined.
setup_brand_skin(${SETUP_BRAND} "${SETUP_CONFIG_DOCUMENT}")
add_custom_target(setup_skin DEPENDS setup_skin_brand${SETUP_BRAND})
setup_skin_resources(skin_entries ${SETUP_BRAND})
set(SETUP_CUSTOM_RESOURCES "XML|260|${SETUP_CONFIG_DOCUMENT}" ${SETUP_COMMON_RESOURCES} ${skin_entries})
if(NOT SETUP_PRODUCT STREQUAL "Language")
  list(APPEND SETUP_CUSTOM_RESOURCES ${SETUP_SERVER_KIT})
endif()
