# The stand-in of the publisher's servers, run in process by the privacy screens' test.
target_link_libraries(${tname} PRIVATE publisher_server)
