# Who and where Pellix comes from, for the files installed beside the program.
# ui/widgets/SiteSettings.h is the one place that names the web site and the author:
# read them from there instead of repeating them here.

set(PELLIX_SITE_SETTINGS "${PROJECT_SOURCE_DIR}/ui/widgets/SiteSettings.h")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                                             "${PELLIX_SITE_SETTINGS}")

# Sets <variable> to the text of `inline const QString <constant> = QStringLiteral("...")`.
function(pellix_read_site_setting variable constant)
    file(STRINGS "${PELLIX_SITE_SETTINGS}" lines
         REGEX " ${constant} *= *QStringLiteral\\(\"[^\"]*\"\\)")
    list(LENGTH lines found)
    if(NOT found EQUAL 1)
        message(FATAL_ERROR "${PELLIX_SITE_SETTINGS} must define ${constant} once as "
                            "QStringLiteral(\"...\"); found it ${found} times")
    endif()
    string(REGEX MATCH "QStringLiteral\\(\"([^\"]*)\"\\)" unused "${lines}")
    set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

pellix_read_site_setting(PELLIX_HOST kHost)
pellix_read_site_setting(PELLIX_AUTHOR kAuthorShort)
pellix_read_site_setting(PELLIX_EMAIL kEmail)
set(PELLIX_HOME_PAGE "http://${PELLIX_HOST}")

# The application id is the site's domain reversed, as desktop entries and
# AppStream expect: www.example.org gives org.example.Pellix.
string(REGEX REPLACE "^www\\." "" domain "${PELLIX_HOST}")
string(REPLACE "." ";" labels "${domain}")
list(REVERSE labels)
list(JOIN labels "." PELLIX_DEVELOPER_ID)
set(PELLIX_APP_ID "${PELLIX_DEVELOPER_ID}.Pellix")

# The date of the release named by the project version.
set(PELLIX_RELEASE_DATE "2026-12-16")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C date -u -R -d "${PELLIX_RELEASE_DATE}"
                OUTPUT_VARIABLE PELLIX_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

# The metainfo holds the program's summary and description; the desktop entry
# and the Debian package take theirs from it.
set(metainfo_template "${CMAKE_CURRENT_LIST_DIR}/pellix.metainfo.xml.in")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                                             "${metainfo_template}")
file(READ "${metainfo_template}" metainfo)
string(REGEX MATCH "<summary>([^<]*)</summary>" unused "${metainfo}")
set(PELLIX_SUMMARY "${CMAKE_MATCH_1}")
string(REGEX MATCH "<summary xml:lang=\"zh-CN\">([^<]*)</summary>" unused "${metainfo}")
set(PELLIX_SUMMARY_ZH_CN "${CMAKE_MATCH_1}")
# The program's English paragraphs (those without xml:lang, before the release
# notes) keep the metainfo's line breaks, so Debian's lines stay short.
string(FIND "${metainfo}" "</description>" description_end)
string(SUBSTRING "${metainfo}" 0 ${description_end} description)
# A semicolon would split CMake's list of paragraphs; it is hidden meanwhile.
string(REPLACE ";" "{semicolon}" description "${description}")
string(REGEX MATCHALL "<p>[^<]*</p>" paragraphs "${description}")
set(PELLIX_DESCRIPTION "")
foreach(paragraph IN LISTS paragraphs)
    string(REGEX REPLACE "</?p>" "" paragraph "${paragraph}")
    string(REGEX REPLACE "\n *" "\n" paragraph "${paragraph}")
    string(STRIP "${paragraph}" paragraph)
    string(REPLACE "{semicolon}" ";" paragraph "${paragraph}")
    if(PELLIX_DESCRIPTION)
        string(APPEND PELLIX_DESCRIPTION "\n\n")
    endif()
    string(APPEND PELLIX_DESCRIPTION "${paragraph}")
endforeach()
if(NOT PELLIX_SUMMARY OR NOT PELLIX_SUMMARY_ZH_CN OR NOT PELLIX_DESCRIPTION)
    message(FATAL_ERROR "pellix.metainfo.xml.in lacks an English or Chinese summary "
                        "or an English description")
endif()
