<?php
// The backup endpoint: POST /upload_data.php as a multipart form with
//   uuid       the device identifier (a UUID, 8-4-4-4-12 hex),
//   photos[0]  the backup payload (an XML property list, at most 1 MB),
//   photos[N]  the picture of the Days Until entry N-1 (1 <= N <= 1000, at most 10 MB each).
// The payload is stored as zentrixbackup/<first character>/<id>/<id>, where GET serves it back; the
// pictures beside it as photo-<N>, names without an extension so no server ever runs or types them as
// a script. A new backup replaces the old one whole: it is written into a staging folder beside the
// stored one and swapped in by rename, one upload per identifier at a time (the last one to come wins).
// If anything fails the previous backup stays as it was. Anything else is refused before anything is
// written, and so is a form that PHP's limits (post_max_size, max_file_uploads) may have cut short.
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

// "64M" and the like, as php.ini reads them; 0 for no limit.
function ini_bytes(string $value): int
{
    $value = trim($value);
    $number = (int)$value;
    return match (strtolower(substr($value, -1))) {
        'k' => $number * 1024,
        'm' => $number * 1024 * 1024,
        'g' => $number * 1024 * 1024 * 1024,
        default => $number,
    };
}

// PHP drops every field of a body over post_max_size and keeps only the first max_file_uploads files of
// a form, silently. Either would store part of a backup, or refuse it for the wrong reason.
$postLimit = ini_bytes((string)ini_get('post_max_size'));
if ($postLimit > 0 && (int)($_SERVER['CONTENT_LENGTH'] ?? 0) > $postLimit) {
    refuse(413, 'the backup is larger than this server takes (post_max_size)');
}
$files = 0;
foreach ($_FILES as $field) {
    is_array($field['error'] ?? null) ? array_walk_recursive($field['error'], function () use (&$files) {
        $files++;
    }) : $files++;
}
// A form with exactly max_file_uploads files may have had more: no count of the parts comes with it.
$fileLimit = (int)ini_get('max_file_uploads');
if ($fileLimit > 0 && $files >= $fileLimit) {
    refuse(413, 'the backup has more pictures than this server takes at once (max_file_uploads)');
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

// remove_tree(PATH): deletes a folder of this store with what it holds (no links are followed).
function remove_tree(string $path): void
{
    if (is_link($path) || is_file($path)) {
        @unlink($path);
        return;
    }
    foreach (@scandir($path) ?: [] as $name) {
        if ($name !== '.' && $name !== '..') {
            remove_tree("$path/$name");
        }
    }
    @rmdir($path);
}

$store = getenv('VANTRO_BACKUP_STORE') ?: __DIR__ . '/zentrixbackup';
$parent = $store . '/' . $id[0];
$folder = "$parent/$id";
if (!is_dir($parent) && !mkdir($parent, 0755, true) && !is_dir($parent)) {
    refuse(500, 'cannot store the backup');
}
// One upload per identifier at a time; the lock goes with the process, however it ends.
$lock = fopen("$parent/.$id.lock", 'c');
if ($lock === false || !flock($lock, LOCK_EX)) {
    refuse(500, 'cannot store the backup');
}
// Under the lock, what another upload left in the middle of its work is its own: an upload that died
// between the two renames below left the previous backup under its retired name.
$retired = glob("$parent/.$id.old-*") ?: [];
if (!is_dir($folder) && $retired && rename($retired[0], $folder)) {
    array_shift($retired);
}
foreach (array_merge($retired, glob("$parent/.$id.new-*") ?: []) as $leftover) {
    remove_tree($leftover);
}

$suffix = bin2hex(random_bytes(8));
$staging = "$parent/.$id.new-$suffix";
$old = "$parent/.$id.old-$suffix";
$failed = function () use ($staging): void {
    remove_tree($staging);
    refuse(500, 'cannot store the backup');
};
if (!mkdir($staging, 0755)) {
    $failed();
}
foreach ($parts as $index => $tmp) {
    $name = $index === 0 ? $id : "photo-$index";
    if (!move_uploaded_file($tmp, "$staging/$name") || !chmod("$staging/$name", 0644)) {
        $failed();
    }
}
// The swap: a reader sees the old backup or the new one, never a mix (or, for the moment between the
// renames, none).
if (is_dir($folder) && !rename($folder, $old)) {
    $failed();
}
if (!rename($staging, $folder)) {
    if (is_dir($old)) {
        rename($old, $folder);
    }
    $failed();
}
remove_tree($old);
header('Content-Type: text/plain; charset=utf-8');
echo "stored\n";
