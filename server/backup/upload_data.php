<?php
// The backup endpoint: POST /upload_data.php as a multipart form with
//   uuid       the device identifier (a UUID, 8-4-4-4-12 hex),
//   photos[0]  the backup payload (an XML property list, at most 1 MB),
//   photos[N]  the picture of the Days Until entry N-1 (1 <= N <= 1000, at most 10 MB each).
// The payload is stored as zentrixbackup/<first character>/<id>/<id>, where GET serves it back; the
// pictures beside it as photo-<N>, names without an extension so no server ever runs or types them as
// a script. A new backup replaces the old one whole. Anything else is refused before anything is written.
//
// The storage folder is $VANTRO_BACKUP_STORE, or zentrixbackup beside this script.

const MAX_PAYLOAD_BYTES = 1024 * 1024;
const MAX_PHOTO_BYTES = 10 * 1024 * 1024;
const MAX_PHOTO_INDEX = 1000;

function refuse(int $status, string $message): void
{
    http_response_code($status);
    header('Content-Type: text/plain; charset=utf-8');
    echo $message, "\n";
    exit;
}

if (($_SERVER['REQUEST_METHOD'] ?? '') !== 'POST') {
    header('Allow: POST');
    refuse(405, 'POST a backup');
}

$id = $_POST['uuid'] ?? null;
if (!is_string($id) || !preg_match('/\A[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}\z/', $id)) {
    refuse(400, 'uuid must be a UUID');
}
if (array_keys($_FILES) !== ['photos'] || !is_array($_FILES['photos']['name'] ?? null)) {
    refuse(400, 'only the file fields photos[N] are taken');
}

// index => [temporary path, size], every part checked before anything is stored.
$parts = [];
$photos = $_FILES['photos'];
foreach ($photos['name'] as $key => $name) {
    $index = (string)$key;
    if (!preg_match('/\A(0|[1-9][0-9]{0,3})\z/', $index) || (int)$index > MAX_PHOTO_INDEX) {
        refuse(400, 'file fields are photos[0] to photos[' . MAX_PHOTO_INDEX . ']');
    }
    $error = $photos['error'][$key] ?? null;
    $tmp = $photos['tmp_name'][$key] ?? null;
    $size = $photos['size'][$key] ?? null;
    if (!is_string($name) || !is_int($error) || !is_string($tmp) || !is_int($size)) {
        refuse(400, 'file fields are photos[0] to photos[' . MAX_PHOTO_INDEX . ']');
    }
    if ($error === UPLOAD_ERR_INI_SIZE || $error === UPLOAD_ERR_FORM_SIZE) {
        refuse(413, "photos[$index] is too large");
    }
    if ($error !== UPLOAD_ERR_OK || !is_uploaded_file($tmp)) {
        refuse(400, "photos[$index] did not arrive");
    }
    $limit = $index === '0' ? MAX_PAYLOAD_BYTES : MAX_PHOTO_BYTES;
    if ($size > $limit || filesize($tmp) > $limit) {
        refuse(413, "photos[$index] is too large");
    }
    $parts[(int)$index] = $tmp;
}
if (!isset($parts[0])) {
    refuse(400, 'photos[0] must hold the payload');
}
$payload = file_get_contents($parts[0]);
if ($payload === false || !str_contains($payload, '<plist') || !str_contains($payload, '</plist>')) {
    refuse(400, 'photos[0] is not an XML property list');
}

$store = getenv('VANTRO_BACKUP_STORE') ?: __DIR__ . '/zentrixbackup';
$folder = $store . '/' . $id[0] . '/' . $id;
if (!is_dir($folder) && !mkdir($folder, 0755, true) && !is_dir($folder)) {
    refuse(500, 'cannot store the backup');
}
foreach (glob($folder . '/photo-*') ?: [] as $old) {
    unlink($old);
}
foreach ($parts as $index => $tmp) {
    if ($index === 0) {
        continue;
    }
    if (!move_uploaded_file($tmp, "$folder/photo-$index")) {
        refuse(500, 'cannot store the backup');
    }
    chmod("$folder/photo-$index", 0644);
}
// The payload last and atomically: a reader sees the old backup or the new one whole.
$temporary = "$folder/.payload-" . bin2hex(random_bytes(8));
if (!move_uploaded_file($parts[0], $temporary) || !chmod($temporary, 0644) || !rename($temporary, "$folder/$id")) {
    @unlink($temporary);
    refuse(500, 'cannot store the backup');
}
header('Content-Type: text/plain; charset=utf-8');
echo "stored\n";
