<?php
// The backup server for PHP's built-in web server, for tests and trials:
//
//     php -S 127.0.0.1:8080 -d upload_max_filesize=10M -d post_max_size=64M -d max_file_uploads=1002 \
//         server/backup/router.php
//
// POST /upload_data.php runs the endpoint; GET /zentrixbackup/<c>/<id>/<id> answers the stored payload
// as an XML property list. Nothing else is served (the pictures are kept, not shown).

$path = parse_url($_SERVER['REQUEST_URI'] ?? '/', PHP_URL_PATH);
if ($path === '/upload_data.php') {
    require __DIR__ . '/upload_data.php';
    return true;
}
$uuid = '[0-9A-Fa-f]{8}(?:-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}';
if (preg_match("#\\A/zentrixbackup/([0-9A-Fa-f])/($uuid)/($uuid)\\z#", $path, $m) && $m[1] === $m[2][0]
    && $m[2] === $m[3]) {
    $file = (getenv('VANTRO_BACKUP_STORE') ?: __DIR__ . '/zentrixbackup') . "/$m[1]/$m[2]/$m[2]";
    if (is_file($file)) {
        header('Content-Type: application/x-plist');
        header('X-Content-Type-Options: nosniff');
        header('Content-Length: ' . filesize($file));
        readfile($file);
        return true;
    }
}
http_response_code(404);
header('Content-Type: text/plain');
echo "not found\n";
return true;
