<?php
// The rates endpoint: GET /currency/currency.db answers the rates file, an XML property list of
// [code, units per US dollar] rows made by make-currency-db.py.
//
//     php -S 127.0.0.1:8080 server/rates/router.php
//
// The file is $VANTRO_RATES_DB, or currency.db beside this script.

$path = parse_url($_SERVER['REQUEST_URI'] ?? '/', PHP_URL_PATH);
if ($path !== '/currency/currency.db') {
    http_response_code(404);
    header('Content-Type: text/plain');
    echo "not found\n";
    return true;
}
if (($_SERVER['REQUEST_METHOD'] ?? 'GET') !== 'GET' && $_SERVER['REQUEST_METHOD'] !== 'HEAD') {
    http_response_code(405);
    header('Allow: GET, HEAD');
    return true;
}
$file = getenv('VANTRO_RATES_DB') ?: __DIR__ . '/currency.db';
if (!is_file($file) || !is_readable($file)) {
    http_response_code(503);
    header('Content-Type: text/plain');
    echo "no rates yet\n";
    return true;
}
header('Content-Type: application/x-plist');
header('Cache-Control: max-age=3600');
header('Content-Length: ' . filesize($file));
readfile($file);
return true;
