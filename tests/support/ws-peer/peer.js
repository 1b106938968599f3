'use strict';
// A loopback WebSocket server for the framing tests, built on the `ws`
// package. Usage: node peer.js [--tls CERT KEY] [--greet HEX]
// Prints "PORT <n>" once listening on 127.0.0.1 (ephemeral port), then one
// line per event: CONNECTED, MESSAGE <length> (every binary message is echoed
// back), TEXT <text>, PONG <payload>, CLOSE <code> <reason>, END.
// Commands on standard input, one per line: ping <payload>, close <code>
// <reason>, send <hex>. With --greet the given binary message is written in
// the same socket write as the 101 answer. The process ends when its input
// closes.
const fs = require('fs');
const http = require('http');
const https = require('https');
const readline = require('readline');
const { WebSocketServer } = require('ws');

const args = process.argv.slice(2);
let tls = null;
let greet = null;
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--tls') {
    tls = { cert: fs.readFileSync(args[i + 1]), key: fs.readFileSync(args[i + 2]) };
    i += 2;
  } else if (args[i] === '--greet') {
    greet = Buffer.from(args[i + 1], 'hex');
    i += 1;
  }
}

const say = (line) => process.stdout.write(line + '\n');
const server = tls ? https.createServer(tls) : http.createServer();
const wss = new WebSocketServer({ noServer: true, maxPayload: 8 * 1024 * 1024 });
let current = null;

server.on('upgrade', (request, socket, head) => {
  // Corked, the answer and the first frame leave in one write.
  socket.cork();
  wss.handleUpgrade(request, socket, head, (ws) => {
    current = ws;
    say('CONNECTED');
    if (greet) ws.send(greet, { binary: true });
    process.nextTick(() => socket.uncork());
    ws.on('message', (data, isBinary) => {
      if (isBinary) {
        say('MESSAGE ' + data.length);
        ws.send(data, { binary: true });
      } else {
        say('TEXT ' + data.toString());
      }
    });
    ws.on('pong', (data) => say('PONG ' + data.toString()));
    ws.on('close', (code, reason) => say('CLOSE ' + code + ' ' + reason.toString()));
    ws.on('error', (error) => say('ERROR ' + error.message));
    socket.on('close', () => say('END'));
  });
});

server.listen(0, '127.0.0.1', () => say('PORT ' + server.address().port));

const input = readline.createInterface({ input: process.stdin });
input.on('line', (line) => {
  const [command, ...rest] = line.trim().split(' ');
  if (!current) return say('ERROR no connection');
  if (command === 'ping') current.ping(rest.join(' '));
  else if (command === 'close') current.close(Number(rest[0]), rest.slice(1).join(' '));
  else if (command === 'send') current.send(Buffer.from(rest[0] || '', 'hex'), { binary: true });
});
input.on('close', () => process.exit(0));
